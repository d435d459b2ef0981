#!/usr/bin/env bash
# What --record costs: the same deals of ddz-table followed live by ddz-track without and with
# --record, taking each run's whole processor time (user + system, start-up included), the X
# server's processor time over the run (reading the whole client area at each change is its
# work too), and the recorded folder's pictures and bytes.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/x11/record_cost.sh [BUILD_DIR] [DEALS] [ROUNDS]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
rounds=${3:-1}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
command -v jq >/dev/null || { echo "jq is needed to check the deals followed" >&2; exit 2; }
for program in apps/ddz-track apps/ddz-table; do
  [ -x "$build/$program" ] || { echo "$build/$program is not built" >&2; exit 2; }
done
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../counter/counter_process.sh
. "$here/../counter/counter_process.sh"  # x_server_pid, report_matches_truth
server=$(x_server_pid)

server_ticks() { awk '{ print $14 + $15 }' /proc/"$server"/stat; }


echo "ddz-table --seed 9 --deals $deals at normal speed; window manager: ${DDZ_X11_WM:-none}"
printf "%-5s %-7s %9s %9s %9s %9s  %-7s %s\n" round mode "cpu s" "X cpu s" pictures KB live replayed
hz=$(getconf CLK_TCK)
for round in $(seq "$rounds"); do
  for mode in plain record; do
    rm -rf "$work/frames"
    args=()
    [ "$mode" = record ] && args=(--record "$work/frames")
    x0=$(server_ticks)
    /usr/bin/time -f "%U %S" -o "$work/time" \
      "$build/apps/ddz-track" --live --json --deals "$deals" "${args[@]}" >"$work/live.json" &
    track=$!
    "$build/apps/ddz-table" --seed 9 --deals "$deals" --truth "$work/truth.json" >/dev/null 2>&1
    wait "$track"
    x1=$(server_ticks)
    cpu=$(awk '{ printf "%.2f", $1 + $2 }' "$work/time")
    xcpu=$(awk -v a="$x0" -v b="$x1" -v hz="$hz" 'BEGIN { printf "%.2f", (b - a) / hz }')
    pictures=- kb=- replayed=-
    if [ "$mode" = record ]; then
      pictures=$(find "$work/frames" -name '*.png' | wc -l)
      kb=$(du -sk --apparent-size "$work/frames" | cut -f1)
      "$build/apps/ddz-track" --json "$work/frames" >"$work/replayed.json"
      replayed=$(report_matches_truth "$work/truth.json" "$work/replayed.json")
    fi
    printf "%-5s %-7s %9s %9s %9s %9s  %-7s %s\n" "$round" "$mode" "$cpu" "$xcpu" "$pictures" \
      "$kb" "$(report_matches_truth "$work/truth.json" "$work/live.json")" "$replayed"
  done
done
