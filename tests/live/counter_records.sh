#!/usr/bin/env bash
# A live ddz-counter --record DIR beside the stand-in playing one deal: ddz-track DIR then
# follows that deal as the stand-in's truth says, and a second counter refuses the same folder.
#   counter_records.sh COUNTER TABLE TRACK
# Run under tests/platform_x11/with_xvfb.sh.
set -euo pipefail

counter=$1
table=$2
track=$3
: "${DISPLAY:?run under tests/platform_x11/with_xvfb.sh}"

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in counter.err table.err track.err; do
    echo "--- $f:" >&2
    cat "$work/$f" >&2 2>/dev/null || true
  done
  exit 1
}

# The counter's settings, preferences and log in folders of this run's own.
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
mkdir "$work/program"
cp "$counter" "$work/program/ddz-counter"
frames="$work/frames"  # made by the counter

QT_QPA_PLATFORM=xcb "$work/program/ddz-counter" --record "$frames" 2>"$work/counter.err" &
counter_pid=$!
pids+=("$counter_pid")
"$table" --seed 11 --deals 1 --truth "$work/truth.json" >/dev/null 2>"$work/table.err" &
table_pid=$!
pids+=("$table_pid")

wait "$table_pid" || fail "the stand-in ended with status $?"
kill -0 "$counter_pid" 2>/dev/null || fail "the counter ended early"
kill -TERM "$counter_pid"
status=0
wait "$counter_pid" || status=$?
[ "$status" = 0 ] || fail "the counter ended with status $status after SIGTERM"
[ -f "$frames/000000.png" ] || fail "no first picture at 0 ms in $frames"

"$track" --json "$frames" >"$work/replayed.json" 2>"$work/track.err" || fail "ddz-track failed on $frames"
python3 - "$work/replayed.json" "$work/truth.json" <<'PY' || fail "the recorded deal is not the truth's"
import json, sys
followed = json.load(open(sys.argv[1]))
truth = json.load(open(sys.argv[2]))
for deal in followed["deals"]:
    del deal["start_ms"], deal["end_ms"]
    if deal.pop("warnings") != []:
        sys.exit("a warning, which the truth knows nothing of")
if followed != truth:
    sys.exit("followed:\n" + json.dumps(followed)[:2000] + "\ntruth:\n" + json.dumps(truth)[:2000])
PY

# A second recording into the same folder is refused before anything shows.
status=0
QT_QPA_PLATFORM=xcb "$work/program/ddz-counter" --record "$frames" 2>"$work/counter.err" || status=$?
[ "$status" = 2 ] || fail "a folder holding pictures gave status $status, not 2"
grep -q "already holds pictures" "$work/counter.err" || fail "the refusal does not say why"
# In the log as well, for a counter started where no one reads standard error.
grep -q "error: .*already holds pictures" "$XDG_STATE_HOME/ddz-counter/ddz-counter.log" ||
  fail "the refusal is not in the log"
echo "ok: $(ls "$frames" | wc -l) pictures, $(du -sk "$frames" | cut -f1) KB, followed as the truth says"
