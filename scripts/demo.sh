#!/usr/bin/env bash
# make demo: the counter beside the bundled table stand-in.
#   On a desktop (DISPLAY set): both windows side by side; the stand-in plays deals until its
#   window is closed, then the counter is closed too.
#   Without a display: both on a private Xvfb screen with a window manager for two deals, the
#   insight window open too; the screen and the counter's windows (main, history, replay,
#   insight) are saved mid-deal and at the end into demo-out/. Then a short third deal with one
#   play drawn wrong (ddz-table --misread) shows the main window's warning line and the insight
#   window's warning, and the record window (from the main window's cup) lists the three deals;
#   one of them is replayed. The counter's journal of the three deals is left in OUT_DIR too.
#   demo.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build}
out=${2:-demo-out}
here="$(cd "$(dirname "$0")" && pwd)"
table="$build/apps/ddz-table"
counter="$build/apps/ddz-counter"
grab="$build/tools/grab/ddz-grab"

if [ -z "${DDZ_DEMO_HEADLESS:-}" ] && [ -n "${DISPLAY:-}" ]; then
  "$counter" &
  counter_pid=$!
  "$table" --seed 7
  kill -TERM "$counter_pid" 2>/dev/null || true
  wait "$counter_pid" 2>/dev/null || true
  exit 0
fi

if [ -z "${DDZ_DEMO_HEADLESS:-}" ]; then
  # No display: run this script again on a private one.
  export DDZ_DEMO_HEADLESS=1
  # Tall enough for the history and replay windows below the main window (y 650 to 733), the
  # insight window beside them (y 650 to 888) and the record window below them (y 741 to 1017).
  exec "$here/../tests/platform_x11/with_xvfb.sh" --wm openbox --size 1280x1024 -- "$0" "$build" "$out"
fi

rm -rf "$out"
mkdir -p "$out"
# The counter keeps its window positions in its own folder: give it one of its own.
run_dir=$(mktemp -d)
trap 'rm -rf "$run_dir"' EXIT
cp "$counter" "$run_dir/ddz-counter"
# And its journal of deals: the record window shows the demo's deals alone.
export XDG_DATA_HOME="$run_dir/data"
# Its preferences, beside it: the insight window open, right of the replay window and below the
# table (the table's window spans x 176 to 1136, y 8 to 628).
printf 'insight_window.open=1\ninsight_window.x=944\ninsight_window.y=650\n' \
  >"$run_dir/ddz-counter.conf"
"$run_dir/ddz-counter" 2>"$out/counter.log" &
counter_pid=$!
sleep 1
"$table" --seed 7 --deals 2 --truth "$out/truth.json" 2>"$out/table.log" &
table_pid=$!

# The first deal is well under way 14 s after the stand-in starts (2 s lead-in, 3 s of start).
sleep 14
"$grab" "$out/screen-mid-deal.png"
"$grab" "$out/counter-mid-deal.png" --window VexoMain
"$grab" "$out/history-mid-deal.png" --window VexoDetail
"$grab" "$out/replay-mid-deal.png" --window VexoPlayer
"$grab" "$out/insight-mid-deal.png" --window VexoInsight
wait "$table_pid"
sleep 1
"$grab" "$out/screen-end.png"
"$grab" "$out/counter-end.png" --window VexoMain

# A stand-in that draws one play wrong: in seed 8's deal, turn 8 (the right opponent's 2 2 2 K K)
# is drawn as 2 2 2 K 3, no combination. The counter finds the new window and warns. Turn 8 is
# on the table 6.9 s after the stand-in starts and the deal runs to 17 s: saved at 11 s.
"$table" --seed 8 --deals 1 --misread 8 --truth "$out/truth-misread.json" 2>"$out/table-misread.log" &
table_pid=$!
sleep 11
"$grab" "$out/screen-warning.png"
"$grab" "$out/counter-warning.png" --window VexoMain
"$grab" "$out/insight-warning.png" --window VexoInsight
wait "$table_pid"
sleep 1

# The record window, from the cup left of the main window's close mark; a press on its second
# row (the stand-in's second deal, seed 7's second, played before the misread one) replays that
# deal, its follow box unticked.
click() {
  local at
  at=$(xdotool search --onlyvisible --name "^$1\$" getwindowgeometry | awk '/Position/ {print $2}')
  xdotool mousemove $(( ${at%,*} + $2 )) $(( ${at#*,} + $3 ))
  sleep 0.5
  xdotool click 1
  sleep 1
}
click VexoMain 99 6
xdotool mousemove 640 1000
sleep 1
"$grab" "$out/record-window.png" --window VexoRecord
click VexoRecord 170 116
sleep 4
"$grab" "$out/replay-past-deal.png" --window VexoPlayer
kill -TERM "$counter_pid"
wait "$counter_pid" || true

echo "The counter followed two deals of the stand-in (seed 7), then one (seed 8) with a play drawn"
echo "wrong: $(sed -n 's/^ddz-table: //p' "$out/table-misread.log")."
echo "Screenshots:"
for f in screen-mid-deal counter-mid-deal history-mid-deal replay-mid-deal insight-mid-deal \
  screen-end counter-end screen-warning counter-warning insight-warning record-window \
  replay-past-deal; do
  echo "  $out/$f.png"
done
echo "What a correct counter had to count: $out/truth.json and $out/truth-misread.json"
# The journal's folder goes with the run's own: the files are kept beside the screenshots.
cp "$run_dir"/data/ddz-counter/journal/*.jsonl "$out/"
for journal in "$run_dir"/data/ddz-counter/journal/*.jsonl; do
  echo "The counter's journal of the three deals: $out/$(basename "$journal")"
done
