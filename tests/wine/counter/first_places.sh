#!/usr/bin/env bash
# ddz-counter.exe under Wine at a display scaling, started for the first time (no settings file)
# beside ddz-table.exe: the game window is put right of the main window, which the scaling
# widens, and none of the counter's three windows lies under the game window (kept above them)
# or over another; all show on the screen. Starts openbox on the test's display and stops it
# after; sets the prefix's LogPixels for the scaling and takes it away after, so it must run alone
# in its prefix. Given the Linux build's ddz-grab and a folder, it leaves a screenshot there.
#   first_places.sh WINE_RUN COUNTER_EXE TABLE_EXE DPI [GRAB SHOTS_DIR]
set -euo pipefail
[ $# -eq 4 ] || [ $# -eq 6 ] || {
  echo "usage: $0 WINE_RUN COUNTER_EXE TABLE_EXE DPI [GRAB SHOTS_DIR]" >&2
  exit 2
}
wine_run=$1 counter_exe=$2 table_exe=$3 dpi=$4 grab=${5:-} shots=${6:-}

. "$(dirname "$0")/run_support.sh"

# A shown window's outer rectangle "LEFT TOP RIGHT BOTTOM" on the screen, the window manager's
# frame included.
outer() {
  local id info extents left=0 right=0 top=0 bottom=0
  id=$(visible "$1" | head -n1)
  info=$(xwininfo -id "$id")
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  if [ -n "$extents" ]; then IFS=, read -r left right top bottom <<<"$extents"; fi
  awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
    /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2}
    END {print x - l, y - t, x + w + r, y + h + b}' <<<"$info"
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 wmctrl -m || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null

mkdir "$work/app"
cp "$counter_exe" "$work/app/"
"$wine_run" "$work/app/$(basename "$counter_exe")" >"$work/counter.log" 2>&1 &
counter=$!
pids+=("$counter")
wait_for 100 pgrep -P "$counter" || fail "the counter did not start"
pids+=("$(pgrep -P "$counter" | head -n1)")
for caption in VexoMain VexoDetail VexoPlayer; do
  wait_for 300 visible "$caption" || fail "no window $caption shown"
done

"$wine_run" "$table_exe" --seed 5 --deals 1 --hold-after-turns 9 >"$work/table.log" 2>&1 &
table=$!
pids+=("$table")
wait_for 100 pgrep -P "$table" || fail "the table did not start"
pids+=("$(pgrep -P "$table" | head -n1)")
wait_for 300 visible '斗地主1.53' || fail "no table window"

# The game window's first place: right of the main window as it shows, by the counter's 6
# pixels (Wine's frame of the window a few pixels inside the rectangle the counter places).
read -r _ main_top main_right _ <<<"$(outer VexoMain)"
placed() {
  local left top _
  read -r left top _ _ <<<"$(outer '斗地主1.53')"
  [ "$left" -gt "$main_right" ] && [ "$left" -le $((main_right + 10)) ] &&
    [ "$top" -ge "$main_top" ] && [ "$top" -le $((main_top + 16)) ]
}
wait_for 50 placed ||
  fail "the game window is at $(outer '斗地主1.53'), not just right of the main window's $main_right"
sleep 1

screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r screen_w screen_h <<<"$screen"
names=(VexoMain VexoDetail VexoPlayer '斗地主1.53')
rects=()
for name in "${names[@]}"; do rects+=("$(outer "$name")"); done
for i in "${!names[@]}"; do
  read -r l t r b <<<"${rects[$i]}"
  [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$screen_w" ] && [ "$b" -le "$screen_h" ] ||
    fail "${names[$i]} at $l,$t to $r,$b lies off the $screen_w x $screen_h screen"
  for j in "${!names[@]}"; do
    [ "$j" -gt "$i" ] || continue
    read -r l2 t2 r2 b2 <<<"${rects[$j]}"
    if [ "$l" -lt "$r2" ] && [ "$l2" -lt "$r" ] && [ "$t" -lt "$b2" ] && [ "$t2" -lt "$b" ]; then
      fail "${names[$i]} ($l,$t to $r,$b) and ${names[$j]} ($l2,$t2 to $r2,$b2) overlap"
    fi
  done
done

if [ -n "$grab" ] && [ -x "$grab" ]; then
  mkdir -p "$shots"
  "$grab" "$shots/first-places-dpi$dpi.png" >/dev/null 2>&1 || fail "no screenshot"
fi
if [ "$failed" -ne 0 ]; then
  echo "--- counter's output" >&2
  cat "$work/counter.log" >&2
fi
exit "$failed"
