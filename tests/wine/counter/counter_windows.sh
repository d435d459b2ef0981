#!/usr/bin/env bash
# ddz-counter.exe under Wine at a display scaling: it starts in a folder of its own, shows its
# three windows at their sizes for that scaling (161 x 634, 460 x 83 and 460 x 83 at 96 dpi) and
# writes a first start's settings file beside itself (the game window's first place right of the
# main window as the scaling widens it); a second start brings its minimised main window back
# and ends with status 0; its main window is dragged by its body (with the left button unless --button says
# another: 2 middle, 3 right), and when it is stopped (STOP: "close", the
# window manager closes its main window; "sigint", Ctrl+C as the console it was started from (by
# cmd) sends it; "end-session",
# the session ends as at log off) it saves the main window's new place in its own 100% units and
# exits with status 0. Starts openbox on the test's display and stops it after; sets the prefix's
# LogPixels for the scaling and takes it away after, so it must run alone in its prefix. Given the
# Linux build's ddz-grab and a folder, it leaves a screenshot of the windows there, to look at.
#   counter_windows.sh [--button 1|2|3] WINE_RUN COUNTER_EXE DPI STOP [GRAB SHOTS_DIR]
set -euo pipefail
button=1
if [ "${1:-}" = --button ]; then
  button=$2
  shift 2
fi
[ $# -eq 4 ] || [ $# -eq 6 ] || {
  echo "usage: $0 [--button N] WINE_RUN COUNTER_EXE DPI close|sigint|end-session" \
    "[GRAB SHOTS_DIR]" >&2
  exit 2
}
wine_run=$1 counter_exe=$2 dpi=$3 stop=$4 grab=${5:-} shots=${6:-}

. "$(dirname "$0")/run_support.sh"
# A screen coordinate at this dpi in the logic's units, as twips: little-endian hex of a record.
twips_hex() {
  local twips=$(( ($1 * 96 * 2 + dpi) / (dpi * 2) * 15 ))
  printf '%02x%02x' $((twips & 255)) $((twips >> 8))
}

# Bytes of a file as hex: all of them, or N from offset O.
hex() { od -An -tx1 -v ${3:+-j "$3"} ${2:+-N "$2"} "$1" | tr -d ' \n'; }


openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 wmctrl -m || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
mkdir "$work/app"
cp "$counter_exe" "$work/app/"
if [ "$stop" = sigint ]; then
  # A Windows program hears Ctrl+C only from a console it was started from: started by cmd, whose
  # console it takes and whose status is the counter's. Found by its own command line, which
  # begins with its path in this test's folder (cmd's names that path too, after cmd.exe).
  "$wine_run" cmd /c "$("$wine_run" winepath -w "$work/app/$(basename "$counter_exe")" | tr -d '\r')" \
    >"$work/counter.log" 2>&1 </dev/null &
  counter=$!
  pids+=("$counter")
  find_program() { pgrep -f "^[A-Z]:[^ ]*${work##*/}.app.$(basename "$counter_exe")"; }
else
  "$wine_run" "$work/app/$(basename "$counter_exe")" >"$work/counter.log" 2>&1 &
  counter=$!
  pids+=("$counter")
  # The program itself is the launcher's child (Wine's loader keeps its process id).
  find_program() { pgrep -P "$counter"; }
fi
wait_for 100 find_program || fail "the counter did not start"
program=$(find_program | head -n1)
pids+=("$program")

for caption in VexoMain VexoDetail VexoPlayer; do
  wait_for 300 visible "$caption" || fail "no window $caption shown"
done
# Wine shows the windows one by one; let the last one settle.
sleep 1
check_size() {
  local caption=$1 width=$2 height=$3 id geometry
  id=$(visible "$caption" | head -n1)
  [ -n "$id" ] || return 0
  geometry=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$geometry" = "$(scaled "$width")x$(scaled "$height")" ] ||
    fail "$caption is $geometry at $dpi dpi, not $(scaled "$width")x$(scaled "$height")"
}
check_size VexoMain 161 634
check_size VexoDetail 460 83
check_size VexoPlayer 460 83

# A first start's records, beside the program: the main window at 120,120 twips (8, 8), the game
# window's first place (pixels) right of the main window as the scaling widens it, level with
# it, and the history and replay windows where they show, in the logic's twips.
[ -f "$work/app/DDZsetup.qrt" ] || fail "no settings file beside the program"
[ "$(stat -c %s "$work/app/DDZsetup.qrt" 2>/dev/null)" = 16 ] || fail "the settings file is not 16 bytes"
[ "$(hex "$work/app/DDZsetup.qrt" 4)" = 78007800 ] ||
  fail "main window's first record is $(hex "$work/app/DDZsetup.qrt" 4), not 120,120"
main_at=$(corner VexoMain)
main_right=$(( ${main_at%,*} + $(scaled 161) ))
pixels_hex() { printf '%02x%02x' $(($1 & 255)) $(($1 >> 8)); }
game_record=$(pixels_hex $((main_right + 6)))$(pixels_hex "${main_at#*,}")
[ "$(hex "$work/app/DDZsetup.qrt" 4 12)" = "$game_record" ] ||
  fail "game window's first record is $(hex "$work/app/DDZsetup.qrt" 4 12), not $game_record"
for record in 2:VexoDetail 3:VexoPlayer; do
  at=$(corner "${record#*:}")
  expected=$(twips_hex "${at%,*}")$(twips_hex "${at#*,}")
  [ "$(hex "$work/app/DDZsetup.qrt" 4 $(( (${record%:*} - 1) * 4 )))" = "$expected" ] ||
    fail "record ${record%:*} does not hold where ${record#*:} shows ($at)"
done
[ "$dpi" -ne 96 ] || [ "$(hex "$work/app/DDZsetup.qrt")" = 7800780078001626e41b1626af000800 ] ||
  fail "at 100% the first records are not the classic 120,120 / 120,9750 / 7140,9750 / 175,8"

# The Linux build's grabber, when it has been built.
if [ -n "$grab" ] && [ -x "$grab" ]; then
  mkdir -p "$shots"
  "$grab" "$shots/counter-dpi$dpi.png" >/dev/null 2>&1 || fail "no screenshot"
fi

# A second start, with the first's main window minimised, finds the first, asks it to the front
# and ends at once; the first stays, its main window back in sight.
visible VexoMain | head -n1 | xargs xdotool windowminimize --sync ||
  fail "the main window could not be minimised"
second=0
timeout 60 "$wine_run" "$work/app/$(basename "$counter_exe")" >"$work/second.log" 2>&1 || second=$?
[ "$second" -eq 0 ] || fail "a second start ended with status $second"
kill -0 "$program" 2>/dev/null || fail "the first counter ended when a second one started"
for _ in $(seq 50); do
  visible VexoMain >/dev/null && break
  sleep 0.1
done
[ "$(visible VexoMain | wc -l)" -eq 1 ] ||
  fail "a second start left the first's main window minimised, or a second main window"

# The main window dragged by its body with the button, as a player moves it: from window point
# (60, 300) to the screen's (300, 200). A left-button drag is the system's move, another button's
# the window's own.
main_id=$(visible VexoMain | head -n1)
main_corner() { xwininfo -id "$main_id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'; }
start=$(main_corner)
from_x=$(( ${start%,*} + $(scaled 60) )) from_y=$(( ${start#*,} + $(scaled 300) ))
to_x=$(( 300 + $(scaled 60) )) to_y=$(( 200 + $(scaled 300) ))
xdotool mousemove "$from_x" "$from_y"
sleep 0.3
xdotool mousedown "$button"
for step in 1 2 3 4; do
  sleep 0.1
  xdotool mousemove $(( from_x + (to_x - from_x) * step / 4 )) $(( from_y + (to_y - from_y) * step / 4 ))
done
sleep 0.3
xdotool mouseup "$button"
wait_for 50 bash -c "[ \"\$(xwininfo -id $main_id | awk '/Absolute upper-left X/ {x=\$4} /Absolute upper-left Y/ {y=\$4} END {print x \",\" y}')\" = 300,200 ]" ||
  fail "the main window is at $(main_corner) after the drag with button $button, not 300,200"
case $stop in
  close) wmctrl -c VexoMain || fail "the window manager found no VexoMain to close" ;;
  sigint) kill -INT "$program" ;;
  end-session) "$wine_run" wineboot --end-session ;;
  *) echo "unknown stop: $stop" >&2; exit 2 ;;
esac
if wait_for 150 bash -c "! kill -0 $counter"; then
  status=0
  wait "$counter" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after the $stop"
else
  fail "still running 15 s after the $stop"
fi
# The main window's new place and the game window's (never seen: kept).
record1=$(twips_hex 300)$(twips_hex 200)
[ "$(hex "$work/app/DDZsetup.qrt" 4)" = "$record1" ] ||
  fail "main window's record is $(hex "$work/app/DDZsetup.qrt" 4), not $record1"
[ "$(hex "$work/app/DDZsetup.qrt" 4 12)" = "$game_record" ] || fail "game window's record lost"

if [ "$failed" -ne 0 ]; then
  echo "--- counter's output" >&2
  cat "$work/counter.log" >&2
fi
exit "$failed"
