#!/usr/bin/env bash
# ddz-counter's processor share, idle (no game window) and while it follows ddz-table's deals at
# normal speed, with the X server's share beside it: the same deals are played once with the
# counter and once without, and the difference in the server's time is the work the counter gave
# it. Shares are user + system time from /proc over wall time, in % of one core.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/cpu_share.sh [BUILD_DIR] [DEALS] [IDLE_S]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
idle=${3:-20}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
here=$(dirname "$0")
# shellcheck source=counter_process.sh
. "$here/counter_process.sh"
begin_bench_run

server=$(x_server_pid)
play_deals() {
  "$build/apps/ddz-table" --seed 5 --deals "$deals" >/dev/null 2>&1 &
  table=$!
}

# The server with nothing on it but the window manager.
mark start idle_alone "$server"
sleep "$idle"
mark end idle_alone "$server"

# The counter with no game window: its search timer, its tips banner and star.
start_counter
sleep 2  # past its start-up
mark start idle_counter "$server" "$counter_pid"
sleep "$idle"
mark end idle_counter "$server" "$counter_pid"

# The counter following the deals. One look at its board well into the first deal tells whether it
# followed at all; the look costs the server far less than a tick.
board_before=$(board_digest)
mark start follow_counter "$server" "$counter_pid"
play_deals
sleep 12
board_during=$(board_digest)
wait "$table"
table=""
mark end follow_counter "$server" "$counter_pid"
stop_counter
counter_pid=""

# The same deals without the counter.
mark start follow_alone "$server"
play_deals
wait "$table"
table=""
mark end follow_alone "$server"

row() {
  local label=$1 with=$2 without=$3
  awk -v l="$label" -v c="$(share "$with" 1)" -v w="$(share "$with" 0)" \
      -v wo="$(share "$without" 0)" -v s="$(seconds "$with")" -v so="$(seconds "$without")" \
      'BEGIN { printf "%-10s %5.1f s / %5.1f s %11.2f %14.2f %14.2f %+16.2f\n",
               l, s, so, c, w, wo, w - wo }'
}
echo "processor share in % of one core (ddz-table --seed 5 --deals $deals;" \
  "window manager: ${DDZ_X11_WM:-none}; $(getconf CLK_TCK) ticks a second):"
printf "%-10s %-17s %11s %14s %14s %16s\n" "" "with / without" "ddz-counter" "X with it" \
  "X without it" "X for counter"
row idle idle_counter idle_alone
row following follow_counter follow_alone
if [ "$board_during" = "$board_before" ] || [ "$board_during" = none ]; then
  echo "the counter's board did not change during the deals: it did not follow them" >&2
  exit 1
fi
