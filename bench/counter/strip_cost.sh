#!/usr/bin/env bash
# What the count strip's repaints cost the counter, beside what the history window's cost: the
# same seeded deals followed by ddz-counter with the strip closed and the history window shown
# (the counter before the strip), with both shown, and with both closed (the history window closed
# by its close mark after start), in turns, ROUNDS times each, in one run. Prints each round's
# processor share of the counter and of the X server (the scheduler's time of every thread over
# wall time, % of one core). The strip adds its row less the first; the history window's repaints
# are the first less the last.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/strip_cost.sh [BUILD_DIR] [DEALS] [ROUNDS]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
rounds=${3:-2}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
here=$(dirname "$0")
# shellcheck source=counter_process.sh
. "$here/counter_process.sh"
begin_bench_run
server=$(x_server_pid)

# One round: the counter follows the deals from 2 s after its start to the stand-in's end, its
# strip open or not (1 or 0), its history window shown or closed.
follow() {
  local name=$1 strip=$2 history=$3
  counter_conf="count_strip.open=$strip"
  start_counter
  if [ "$history" = closed ]; then
    local id
    id=$(xdotool search --sync --onlyvisible --name '^VexoDetail$' | head -n1)
    # Its close mark (hover zone 420..453 by 0..12), pressed as a player would.
    xdotool mousemove --window "$id" 436 6
    sleep 0.3
    xdotool click 1
    sleep 0.3
    xdotool mousemove 5 1000
  fi
  sleep 2
  mark start "$name" "$server" "$counter_pid"
  "$build/apps/ddz-table" --seed 5 --deals "$deals" >/dev/null 2>&1 &
  table=$!
  wait "$table"
  table=""
  mark end "$name" "$server" "$counter_pid"
  local shown
  shown=$(for c in VexoDetail VexoStrip; do
    if xdotool search --onlyvisible --name "^$c\$" >/dev/null 2>&1; then echo -n "$c "; fi
  done)
  stop_counter
  counter_pid=""
  printf "%-22s %6d %10s %12s %14s  %s\n" "$name" "$round" "$(seconds "$name")" \
    "$(share "$name" 1)" "$(share "$name" 0)" "${shown:-none}"
}

echo "ddz-counter following ddz-table --seed 5 --deals $deals (% of one core; window manager:" \
  "${DDZ_X11_WM:-none}):"
printf "%-22s %6s %10s %12s %14s  %s\n" "" "round" "seconds" "ddz-counter" "X server" "shown"
for round in $(seq "$rounds"); do
  follow "history, no strip" 0 shown
  follow "history and strip" 1 shown
  follow "neither" 0 closed
done
