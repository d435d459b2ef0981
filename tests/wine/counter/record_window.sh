#!/usr/bin/env bash
# ddz-counter.exe under Wine beside ddz-table.exe playing two deals: the deals land in the journal
# under %APPDATA%\ddz-counter\journal\ as the stand-in's truth says, and the insight window's
# record button opens the record window, which shows them (every figure's cell compared, through
# the Linux build's ddz_record_shot_check, with what the catalogue draws for the journal).
# Starts openbox on the test's display and stops it after; sets the prefix's LogPixels for the
# scaling and takes it away after, and empties the prefix's journal first, so it must run alone
# in its prefix.
#   record_window.sh WINE_RUN COUNTER_EXE TABLE_EXE DPI CHECK GRAB [SHOTS_DIR]
set -euo pipefail
[ $# -eq 6 ] || [ $# -eq 7 ] || {
  echo "usage: $0 WINE_RUN COUNTER_EXE TABLE_EXE DPI CHECK GRAB [SHOTS_DIR]" >&2
  exit 2
}
wine_run=$1 counter_exe=$2 table_exe=$3 dpi=$4 check=$5 grab=$6 shots=${7:-}
seed=21 deals=2

. "$(dirname "$0")/run_support.sh"
scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
# A program started through the launcher: both are stopped at the end.
start() {
  "$wine_run" "$@" &
  local launcher=$!
  pids+=("$launcher")
  wait_for 100 pgrep -P "$launcher" || fail "$1 did not start"
  pids+=("$(pgrep -P "$launcher" | head -n1)")
  started=$launcher
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 wmctrl -m || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null

# Where Windows programs of this prefix keep their roaming data, as a folder of this system.
appdata=$("$wine_run" cmd /c echo '%APPDATA%' | tr -d '\r')
journal=$("$wine_run" winepath -u "$appdata\\ddz-counter\\journal" | tr -d '\r')
[ -n "$journal" ] || { echo "no folder for %APPDATA% ($appdata)" >&2; exit 1; }
rm -rf "$journal"

# The insight and record windows placed on the screen at every scaling, kept in the logic's units;
# the count strip closed, as it would lie over them docked under the game window.
mkdir "$work/app"
cp "$counter_exe" "$work/app/"
printf 'insight_window.x=%d\ninsight_window.y=%d\nrecord_window.x=%d\nrecord_window.y=%d\ncount_strip.open=0\n' \
  "$(logical 700)" "$(logical 40)" "$(logical 700)" "$(logical 420)" >"$work/app/ddz-counter.conf"

start "$work/app/$(basename "$counter_exe")" >>"$work/counter.log" 2>&1
counter=$started
wait_for 300 visible VexoMain || fail "no main window"
start "$table_exe" --seed "$seed" --deals "$deals" --speed 2 --truth "$work/truth.json" \
  >"$work/table.log" 2>&1
table=$started
wait_for 1800 bash -c "! kill -0 $table" || fail "the table did not end its $deals deals in 180 s"
lines() { cat "$journal"/*.jsonl 2>/dev/null | wc -l; }
wait_for 50 test "$(lines)" -eq "$deals" ||
  fail "the journal under $journal has $(lines) lines, not $deals: $(ls -la "$journal" 2>&1)"

# Every field the journal shares with the truth as the truth has it, and no warning.
"$(dirname "$0")/../journal_matches_truth.py" "$work/truth.json" "$journal" ||
  fail "the journal does not agree with the truth"

# The fourth button at the main window's foot opens the insight window; the cup left of its
# close mark (its hover zone 256..275 by 0..12) opens the record window.
click VexoMain 135 593
wait_for 50 visible VexoInsight || fail "the fourth button did not open the insight window"
click VexoInsight 265 6
if ! wait_for 50 visible VexoRecord; then
  fail "the record button did not open the record window"
  [ -z "$shots" ] || { mkdir -p "$shots"; "$grab" "$shots/record-not-opened-dpi$dpi.png" || true; }
else
  xdotool mousemove 5 5
  shows_the_journal() {
    "$grab" "$work/record.png" --window VexoRecord >/dev/null 2>&1 &&
      "$check" "$work/record.png" "$journal" "$scale" >"$work/check.out" 2>&1
  }
  wait_for 100 shows_the_journal ||
    fail "the record window does not show the journal: $(cat "$work/check.out")"
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    cp "$work/record.png" "$shots/record-dpi$dpi.png"
  fi
fi

wmctrl -c VexoMain || fail "the window manager found no VexoMain to close"
wait_for 150 bash -c "! kill -0 $counter" || fail "still running 15 s after the close"
if [ "$failed" -ne 0 ]; then
  echo "--- counter's output" >&2
  cat "$work/counter.log" >&2
fi
exit "$failed"
