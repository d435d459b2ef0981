#!/usr/bin/env bash
# What the pointer costs the waiting ddz-counter (no game window): its whole processor share (own
# plus the X server's on its behalf) over WAIT_S seconds with the pointer away from its windows,
# resting on its main window, and after a drag of the main window that ended with the pointer off
# it (pointer_states.sh). The X server's share on its behalf is its share in the stretch less its
# share over a stretch of the same length with no counter. % of one core.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/pointer_share.sh [BUILD_DIR] [ROUNDS] [WAIT_S]
set -euo pipefail
build=${1:-build}
rounds=${2:-3}
wait_s=${3:-20}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
here=$(dirname "$0")
# shellcheck source=counter_process.sh
. "$here/counter_process.sh"
# shellcheck source=pointer_states.sh
. "$here/pointer_states.sh"
begin_bench_run
server=$(x_server_pid)

echo "% of one core; the counter waiting ${wait_s} s with no game window;" \
  "window manager: ${DDZ_X11_WM:-none}"
printf "%-5s %-9s %9s %9s %9s\n" round pointer own "X for it" whole
for round in $(seq "$rounds"); do
  pointer_away
  mark start "$round.none" "$server"
  sleep "$wait_s"
  mark end "$round.none" "$server"
  start_counter
  sleep 2
  for state in $pointer_states; do
    pointer_to "$state"
    mark start "$round.$state" "$server" "$counter_pid"
    sleep "$wait_s"
    mark end "$round.$state" "$server" "$counter_pid"
    awk -v r="$round" -v s="$state" -v own="$(share "$round.$state" 1)" \
        -v x="$(share "$round.$state" 0)" -v x0="$(share "$round.none" 0)" \
        'BEGIN { printf "%-5s %-9s %9.3f %9.3f %9.3f\n", r, s, own, x - x0, own + x - x0 }'
  done
  stop_counter
  counter_pid=""
done
