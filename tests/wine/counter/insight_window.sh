#!/usr/bin/env bash
# ddz-counter.exe under Wine beside ddz-table.exe holding a deal: the main window's fourth button
# opens the insight window where the preferences beside the program put it; the window shows the
# figures the deal gives (every cell of both columns and of the warnings compared, through the
# Linux build's ddz_insight_shot_check, with what the catalogue draws for them); dragged by its
# title and the counter closed, its place and open flag are kept in ddz-counter.conf while the
# settings file keeps its 16 bytes, and the next start opens it at that place. Starts openbox on
# the test's display and stops it after; sets the prefix's LogPixels for the scaling and takes it
# away after, so it must run alone in its prefix.
#   insight_window.sh WINE_RUN COUNTER_EXE TABLE_EXE DPI CHECK GRAB [SHOTS_DIR]
set -euo pipefail
[ $# -eq 6 ] || [ $# -eq 7 ] || {
  echo "usage: $0 WINE_RUN COUNTER_EXE TABLE_EXE DPI CHECK GRAB [SHOTS_DIR]" >&2
  exit 2
}
wine_run=$1 counter_exe=$2 table_exe=$3 dpi=$4 check=$5 grab=$6 shots=${7:-}
seed=12 turns=16

. "$(dirname "$0")/run_support.sh"
# Whether corner "X,Y" is within a pixel of x, y: at a scaling other than 100% a place kept in
# the logic's units comes back rounded.
near() {
  local x=${1%,*} y=${1#*,} slack=$(( dpi == 96 ? 0 : 1 ))
  [ $(( x > $2 ? x - $2 : $2 - x )) -le "$slack" ] && [ $(( y > $3 ? y - $3 : $3 - y )) -le "$slack" ]
}
scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')

start_counter() {
  "$wine_run" "$work/app/$(basename "$counter_exe")" >>"$work/counter.log" 2>&1 &
  counter=$!
  pids+=("$counter")
  wait_for 100 pgrep -P "$counter" || fail "the counter did not start"
  pids+=("$(pgrep -P "$counter" | head -n1)")
  wait_for 300 visible VexoMain || fail "no main window"
  sleep 1
}
stop_counter() {
  wmctrl -c VexoMain || fail "the window manager found no VexoMain to close"
  if wait_for 150 bash -c "! kill -0 $counter"; then
    local status=0
    wait "$counter" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after the close"
  else
    fail "still running 15 s after the close"
  fi
}
# The checker's verdict on a screenshot of the insight window now.
shows_the_deal() {
  "$grab" "$work/insight.png" --window VexoInsight >/dev/null 2>&1 &&
    "$check" "$work/insight.png" "$seed" "$turns" "$scale" >"$work/check.out" 2>&1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 wmctrl -m || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null

# The insight window's place below the game window's default place (the game window is kept
# above it) and on the screen at 150% (480 x 357 device pixels of a 1280 x 1024 screen), kept in
# the logic's units; closed, as after a first start. Its drag takes it to device (400, 660). The
# count strip closed: docked under the game window it would lie over the insight window.
place_x=700 place_y=650 to_x=400 to_y=660
mkdir "$work/app"
cp "$counter_exe" "$work/app/"
printf 'insight_window.x=%d\ninsight_window.y=%d\ncount_strip.open=0\n' \
  "$(logical $place_x)" "$(logical $place_y)" \
  >"$work/app/ddz-counter.conf"

start_counter
"$wine_run" "$table_exe" --seed "$seed" --deals 1 --hold-after-turns "$turns" \
  >"$work/table.log" 2>&1 &
table=$!
pids+=("$table")
# The program is the launcher's child: it must be stopped too, or it would stay on the display
# for the next test.
wait_for 100 pgrep -P "$table" || fail "the table did not start"
pids+=("$(pgrep -P "$table" | head -n1)")
# The table's window shown and put in its place by the counter before the click: a window that
# maps, takes the focus and moves while the button is down may take the press with it.
wait_for 300 visible '斗地主1.53' || fail "no table window"
sleep 3
visible VexoInsight >/dev/null && fail "the insight window showed before its button was pressed"

# The fourth button at the main window's foot (its hover zone 121..150 by 579..608).
click VexoMain 135 593
if ! wait_for 50 visible VexoInsight; then
  fail "the fourth button did not open the insight window"
  [ -z "$shots" ] || { mkdir -p "$shots"; "$grab" "$shots/insight-not-opened-dpi$dpi.png" || true; }
  cat "$work/counter.log" >&2
  exit 1
fi
near "$(corner VexoInsight)" $place_x $place_y ||
  fail "the insight window opened at $(corner VexoInsight), not $place_x,$place_y"

# The held deal's figures: waited for (a minute at most) while the counter follows the turns up to
# the hold, then still there two seconds later.
until_shown() {
  local deadline=$((SECONDS + 60))
  until shows_the_deal; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.5
  done
}
if until_shown && sleep 2 && shows_the_deal; then
  :
else
  fail "the insight window does not show deal $seed after $turns turns: $(cat "$work/check.out")"
  [ -z "$shots" ] || { mkdir -p "$shots"; cp "$work/insight.png" "$shots/insight-wrong-dpi$dpi.png"; "$grab" "$shots/screen-wrong-dpi$dpi.png" || true; }
fi
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  cp "$work/insight.png" "$shots/insight-dpi$dpi.png"
fi

# Dragged by its title strip.
at=$(corner VexoInsight)
from_x=$(( ${at%,*} + $(scaled 140) )) from_y=$(( ${at#*,} + $(scaled 8) ))
end_x=$(( from_x + to_x - ${at%,*} )) end_y=$(( from_y + to_y - ${at#*,} ))
xdotool mousemove "$from_x" "$from_y"
sleep 0.3
xdotool mousedown 1
for step in 1 2 3 4; do
  sleep 0.1
  xdotool mousemove $(( from_x + (end_x - from_x) * step / 4 )) $(( from_y + (end_y - from_y) * step / 4 ))
done
sleep 0.3
xdotool mouseup 1
moved() { [ "$(corner VexoInsight)" = "$to_x,$to_y" ]; }
wait_for 50 moved || fail "the insight window is at $(corner VexoInsight) after the drag, not $to_x,$to_y"

stop_counter
# A Windows program may end its lines with CR LF.
conf=$(tr -d '\r' <"$work/app/ddz-counter.conf")
for line in "insight_window.x=$(logical $to_x)" "insight_window.y=$(logical $to_y)" \
  "insight_window.open=1"; do
  grep -qx "$line" <<<"$conf" || fail "ddz-counter.conf lacks $line: $conf"
done
[ "$(stat -c %s "$work/app/DDZsetup.qrt")" -eq 16 ] ||
  fail "the settings file has $(stat -c %s "$work/app/DDZsetup.qrt") bytes, not 16"

start_counter
wait_for 50 visible VexoInsight || fail "the insight window did not open at the next start"
near "$(corner VexoInsight)" $to_x $to_y ||
  fail "the insight window opened at $(corner VexoInsight) at the next start, not $to_x,$to_y"
stop_counter

if [ "$failed" -ne 0 ]; then
  echo "--- counter's output" >&2
  cat "$work/counter.log" >&2
fi
exit "$failed"
