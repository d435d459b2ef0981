#!/usr/bin/env bash
# A live ddz-counter mid-deal beside ddz-table keeps what it knows when its session goes away:
#   counter_keeps_on_loss.sh display-lost COUNTER TABLE   the X server ends under it
#   counter_keeps_on_loss.sh hang-up COUNTER TABLE        SIGHUP, as when its terminal closes
#   counter_keeps_on_loss.sh track-display-lost TRACK TABLE
#                                       ddz-track --live, the X server ending under it
# Run under tests/platform_x11/with_xvfb.sh. Checks that the main window's place, moved just
# before, is in the settings file; that the deal being followed is in the journal with its
# turns, ended as the case says; that the log says what happened; and the exit status (1 for a
# lost display, 0 for a hang-up).
set -euo pipefail

case_name=$1
counter=$2
table=$3
: "${DISPLAY:?run under tests/platform_x11/with_xvfb.sh}"
: "${DDZ_XVFB_PID:?run under tests/platform_x11/with_xvfb.sh}"

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  echo "--- log:" >&2
  cat "$log" >&2 2>/dev/null || echo "(no log file)" >&2
  echo "--- stderr:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

case "$case_name" in
  display-lost) end=window_lost; expected_status=1; said="the X display was lost" ;;
  hang-up) end=input_end; expected_status=0; said="hung up (SIGHUP)" ;;
  track-display-lost) end=window_lost; expected_status=1; said="was lost" ;;
  *) echo "unknown case $case_name" >&2; exit 2 ;;
esac

export XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb
log="$XDG_STATE_HOME/ddz-counter/ddz-counter.log"
mkdir "$work/program"
cp "$counter" "$work/program/ddz-counter"

"$table" --seed 5 --hold-after-turns 6 >/dev/null 2>&1 &
pids+=($!)

if [ "$case_name" = track-display-lost ]; then
  # The deal it followed is printed, ended by the loss, and the status says the run was cut.
  "$counter" --live --json >"$work/stdout" 2>"$work/stderr" &
  track_pid=$!
  pids+=("$track_pid")
  sleep 5
  kill -0 "$track_pid" 2>/dev/null || fail "ddz-track ended early"
  kill -KILL "$DDZ_XVFB_PID"
  status=0
  wait "$track_pid" || status=$?
  [ "$status" = "$expected_status" ] || fail "exit status $status, not $expected_status"
  grep -qF -- "$said" "$work/stderr" || fail "standard error does not say \"$said\""
  python3 - "$work/stdout" "$end" <<'PY' || fail "the deal printed: $(cat "$work/stdout")"
import json, sys
deals = json.load(open(sys.argv[1]))["deals"]
assert len(deals) == 1 and deals[0]["end"] == sys.argv[2] and deals[0]["turns"], deals
PY
  echo "ok ($case_name): the deal printed as $end, status $status"
  exit 0
fi
"$work/program/ddz-counter" --verbose 2>"$work/stderr" &
counter_pid=$!
pids+=("$counter_pid")

started=""
for _ in $(seq 150); do
  kill -0 "$counter_pid" 2>/dev/null || fail "the counter ended early"
  if grep -qF "deal started" "$log" 2>/dev/null; then started=yes; break; fi
  sleep 0.1
done
[ -n "$started" ] || fail "the counter did not start following the deal"
# The table holds after its sixth turn; the counter reads them all within a second or two.
sleep 3

# A place the counter has not written yet: only the close steps can put it in the file.
main=$(xdotool search --name '^VexoMain$' | head -n1)
xdotool windowmove "$main" 37 41
sleep 1

case "$case_name" in
  display-lost) kill -KILL "$DDZ_XVFB_PID" ;;
  hang-up) kill -HUP "$counter_pid" ;;
esac
status=0
for _ in $(seq 100); do kill -0 "$counter_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$counter_pid" 2>/dev/null && fail "the counter did not end within 10 s"
wait "$counter_pid" || status=$?
[ "$status" = "$expected_status" ] || fail "exit status $status, not $expected_status"

grep -qF -- "$said" "$log" || fail "the log does not say \"$said\""
# The main window's record: x and y in twips (15 a pixel), little-endian, first in the file.
read -r x y < <(od -An -t d2 -N 4 "$work/program/DDZsetup.qrt")
[ "$x" = $((37 * 15)) ] && [ "$y" = $((41 * 15)) ] ||
  fail "the main window's place in the settings file is ($x, $y) twips, not (555, 615)"

journal=$(ls "$XDG_DATA_HOME"/ddz-counter/journal/*.jsonl 2>/dev/null | head -n1)
[ -n "$journal" ] || fail "no journal was written"
lines=$(wc -l <"$journal")
[ "$lines" = 1 ] || fail "the journal holds $lines lines, not the one deal"
grep -qF "\"end\":\"$end\"" "$journal" || fail "the deal did not end as $end: $(cat "$journal")"
turns=$(python3 -c 'import json,sys; print(len(json.loads(open(sys.argv[1]).readline())["turns"]))' "$journal")
[ "$turns" -ge 6 ] || fail "the deal kept $turns turns, not the 6 played"
echo "ok ($case_name): place and deal kept, said in the log, status $status"
