#!/usr/bin/env bash
# Time from starting ddz-counter to its main window "VexoMain" mapped and painted on the screen,
# over RUNS starts. Each start runs a copy of the program in a fresh folder of its own, so that it
# keeps its settings file there: the first start there finds none and writes it, a second start
# in the same folder reads it back and is then closed by its close button, timed from the
# button's release to the program's end, its settings file written again.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/startup_time.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
probe="$build/bench/counter/ddz_first_paint_probe"
counter="$build/apps/ddz-counter"
for f in "$probe" "$counter"; do
  [ -x "$f" ] || { echo "$f is not built" >&2; exit 1; }
done
"$build/bench/counter/ddz_wait_for_wm" || { echo "the window manager is not ready" >&2; exit 1; }

work=$(mktemp -d)
# Says what the runs said, when the script stops early as well as at its end.
messages() {
  if [ -s "$work/log" ]; then
    echo "messages of the runs:"
    sort "$work/log" | uniq -c
  fi
}
trap 'status=$?; [ $status -eq 0 ] || messages >&2; rm -rf "$work"' EXIT
first="$work/first"
later="$work/later"
for i in $(seq "$runs"); do
  dir="$work/run$i"
  mkdir "$dir"
  cp "$counter" "$dir/"
  # Its journal and its log in the run's folder too.
  export XDG_DATA_HOME="$dir/data" XDG_STATE_HOME="$dir/state"
  "$probe" VexoMain "$dir/ddz-counter" >>"$first" 2>>"$work/log"
  [ -f "$dir/DDZsetup.qrt" ] || { echo "run $i left no settings file" >&2; exit 1; }
  # The close button's middle, in window pixels.
  "$probe" --close-at 135 7 "$dir/DDZsetup.qrt" VexoMain "$dir/ddz-counter" \
    >>"$later" 2>>"$work/log"
  rm -rf "$dir"
done

# Column 1 of each line is the time to mapped, column 2 to painted, 3 from the close button to
# the end, in milliseconds.
summary() {
  local label=$1 file=$2 column=$3
  cut -d' ' -f"$column" "$file" | sort -g | awk -v label="$label" '
    { v[NR] = $1 }
    END {
      n = NR
      median = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      printf "%-34s median %6.1f ms   min %6.1f   max %6.1f   (%d starts)\n",
             label, median, v[1], v[n], n
    }'
}
echo "ddz-counter start to main window (${DDZ_X11_WM:-no window manager}):"
summary "first start, mapped" "$first" 1
summary "first start, painted" "$first" 2
summary "with its settings file, mapped" "$later" 1
summary "with its settings file, painted" "$later" 2
summary "close button to the program's end" "$later" 3
messages
