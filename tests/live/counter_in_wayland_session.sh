#!/usr/bin/env bash
# ddz-counter started plainly in a Wayland session (WAYLAND_DISPLAY set, QT_QPA_PLATFORM not)
# beside the stand-in, an X program on Xwayland: its windows must be X windows, so that they can
# sit beside the game's and read it, and every deal it keeps in its journal must be as the
# stand-in's truth says.
#   counter_in_wayland_session.sh COUNTER TABLE JOURNAL_MATCHES_TRUTH [SEED]
# Run under tests/platform_x11/with_weston.sh.
set -euo pipefail

counter=$1
table=$2
journal_matches_truth=$3
seed=${4:-17}
deals=2
: "${DISPLAY:?run under tests/platform_x11/with_weston.sh}"
: "${WAYLAND_DISPLAY:?run under tests/platform_x11/with_weston.sh}"

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in counter.err table.err; do
    echo "--- $f:" >&2
    cat "$work/$f" >&2 2>/dev/null || true
  done
  exit 1
}

# The counter's settings, journal and log in folders of this run's own.
export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
journal="$XDG_DATA_HOME/ddz-counter/journal"
mkdir "$work/program"
cp "$counter" "$work/program/ddz-counter"

# As a player starts it from a Wayland desktop's menu: nothing says which platform to take.
env -u QT_QPA_PLATFORM "$work/program/ddz-counter" 2>"$work/counter.err" &
counter_pid=$!
pids+=("$counter_pid")
timeout 10 xdotool search --sync --onlyvisible --name '^VexoMain$' >/dev/null 2>&1 ||
  fail "no main window on the X display $DISPLAY: the counter did not take the xcb platform"

QT_QPA_PLATFORM=xcb "$table" --seed "$seed" --deals "$deals" --speed 1.5 \
  --truth "$work/truth.json" >/dev/null 2>"$work/table.err" &
table_pid=$!
pids+=("$table_pid")
wait "$table_pid" || fail "the stand-in ended with status $?"
# Each deal is kept as it ends; the last one's line may follow the stand-in's close closely.
for _ in $(seq 50); do
  [ "$(cat "$journal"/*.jsonl 2>/dev/null | wc -l)" -ge "$deals" ] && break
  sleep 0.1
done
kill -0 "$counter_pid" 2>/dev/null || fail "the counter ended early"
kill -TERM "$counter_pid"
status=0
wait "$counter_pid" || status=$?
[ "$status" = 0 ] || fail "the counter ended with status $status after SIGTERM"
"$journal_matches_truth" "$work/truth.json" "$journal" || fail "the journal is not the truth's"
