#!/usr/bin/env bash
# ddz-counter.exe under Wine beside ddz-table.exe holding a deal, as a new player first starts it:
# the count strip opens docked along the game window's bottom edge, centred on it, and shows each
# rank's cards still out and the opponents' counts as the deal gives them (every cell compared,
# through the Linux build's ddz_strip_shot_check, with what the catalogue draws); the game window
# moved, the strip follows it. Starts openbox on the test's display and stops it after; sets the
# prefix's LogPixels for the scaling and takes it away after, so it must run alone in its prefix.
#   count_strip.sh WINE_RUN COUNTER_EXE TABLE_EXE DPI CHECK GRAB [SHOTS_DIR]
set -euo pipefail
[ $# -eq 6 ] || [ $# -eq 7 ] || {
  echo "usage: $0 WINE_RUN COUNTER_EXE TABLE_EXE DPI CHECK GRAB [SHOTS_DIR]" >&2
  exit 2
}
wine_run=$1 counter_exe=$2 table_exe=$3 dpi=$4 check=$5 grab=$6 shots=${7:-}
seed=5 turns=9

. "$(dirname "$0")/run_support.sh"
scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')

# Whether the strip lies along the game window's bottom edge, centred on it (a pixel or two of
# rounding at a fractional scale), not over it.
docked() {
  local game strip
  game=$(xwininfo -id "$(visible '斗地主1.53' | head -n1)" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  strip=$(xwininfo -id "$(visible VexoStrip | head -n1)" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r gx gy gw gh <<<"$game"
  read -r sx sy sw sh <<<"$strip"
  local centre=$(( (2 * sx + sw) - (2 * gx + gw) ))
  # The game window's frame lies outside its client area: the strip stands below the frame.
  [ "$sy" -ge $(( gy + gh )) ] && [ "$sy" -le $(( gy + gh + 40 )) ] &&
    [ "${centre#-}" -le 4 ] && [ "$sw" -ge $(( $(scaled 464) - 1 )) ]
}
shows_the_deal() {
  "$grab" "$work/strip.png" --window VexoStrip >/dev/null 2>&1 &&
    "$check" "$work/strip.png" "$seed" "$turns" "$scale" >"$work/check.out" 2>&1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 100 wmctrl -m || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null

mkdir "$work/app"
cp "$counter_exe" "$work/app/"
"$wine_run" "$work/app/$(basename "$counter_exe")" >>"$work/counter.log" 2>&1 &
counter=$!
pids+=("$counter")
wait_for 100 pgrep -P "$counter" || fail "the counter did not start"
pids+=("$(pgrep -P "$counter" | head -n1)")
wait_for 300 visible VexoMain || fail "no main window"
"$wine_run" "$table_exe" --seed "$seed" --deals 1 --hold-after-turns "$turns" \
  >"$work/table.log" 2>&1 &
table=$!
pids+=("$table")
wait_for 100 pgrep -P "$table" || fail "the table did not start"
pids+=("$(pgrep -P "$table" | head -n1)")
wait_for 300 visible '斗地主1.53' || fail "no table window"

wait_for 100 visible VexoStrip || fail "the strip did not show for a new player"
wait_for 50 docked || fail "the strip is not docked under the game window: $(corner VexoStrip)"

# The held deal's counts: waited for while the counter follows the turns up to the hold, then
# still there two seconds later.
wait_for 300 shows_the_deal && sleep 2 && shows_the_deal ||
  fail "the strip does not show deal $seed after $turns turns: $(cat "$work/check.out")"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  cp "$work/strip.png" "$shots/strip-dpi$dpi.png"
  "$grab" "$shots/strip-screen-dpi$dpi.png" >/dev/null 2>&1 || true
fi

# The game window moved by the window manager: the strip follows at the next place sample.
visible '斗地主1.53' | head -n1 | xargs -I{} xdotool windowmove {} 240 120
moved() { [ "$(corner '斗地主1.53')" != "${before:-}" ] && docked; }
wait_for 50 moved || fail "the strip did not follow the game window: $(corner VexoStrip)"

wmctrl -c VexoMain || fail "the window manager found no VexoMain to close"
wait_for 150 bash -c "! kill -0 $counter" || fail "still running 15 s after the close"
conf=$(tr -d '\r' <"$work/app/ddz-counter.conf")
grep -qx "count_strip.docked=1" <<<"$conf" || fail "ddz-counter.conf does not keep it docked: $conf"

[ "$failed" -eq 0 ] || { cat "$work/counter.log" >&2; exit 1; }
echo "the count strip at $dpi dpi: docked, the deal's counts, followed the game window"
