#!/usr/bin/env bash
# The counter's whole processor cost while it follows ddz-table's deals live at normal speed: its
# own share and the X server's share on its behalf, reading only what changed (DAMAGE) and reading
# every tick (--no-damage), side by side. Each round plays the same deals three times: without a
# tracker (the server's share for the table alone), with ddz-track --live, and with
# ddz-track --live --no-damage. The server's share on the tracker's behalf is its share with the
# tracker less its share without. Shares are processor time over wall time, % of one core, from
# a second after the tracker started (its start-up done) to the end of the deals.
# The floor is what a process waking for the tracker's timers and doing nothing else costs, taken
# beside the deals played alone.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/x11/live_cpu_share.sh [BUILD_DIR] [DEALS] [ROUNDS]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
rounds=${3:-1}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
command -v jq >/dev/null || { echo "jq is needed to check the deals followed" >&2; exit 2; }
for program in apps/ddz-track apps/ddz-table bench/x11/ddz_tick_floor; do
  [ -x "$build/$program" ] || { echo "$build/$program is not built" >&2; exit 2; }
done
here=$(dirname "$0")
work=$(mktemp -d)
table=""
trap '[ -n "$table" ] && kill "$table" 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source=../counter/counter_process.sh
. "$here/../counter/counter_process.sh"  # x_server_pid, cpu_ns, report_matches_truth

server=$(x_server_pid)

# Writes "seconds process-ns server-ns" for process $1 to $2 every 100 ms while it runs, so
# that the last line is taken just before it ends: its start-up and its end are left out.
sample() {
  local t c
  while [ -e "/proc/$1" ]; do
    t=$(now)
    c=$(cpu_ns "$1")
    # Nothing once the process has ended between the look and the read.
    [ "$c" -gt 0 ] && echo "$t $c $(cpu_ns "$server")" >"$2.new" && mv "$2.new" "$2"
    sleep 0.1
  done
}

play_deals() {
  "$build/apps/ddz-table" --seed 5 --deals "$deals" --truth "$work/truth.json" >/dev/null 2>&1 &
  table=$!
}

# One stretch of the deals, measured from a second after the follower started (its start-up
# done) to the last sample before it ended. "NAME alone" plays them beside ddz_tick_floor;
# "NAME tracked [ARGS...]" beside ddz-track --live with ARGS. Writes NAME.seconds, NAME.server
# and NAME.tracker (processor seconds of the X server and of the tracker or the floor).
stretch() {
  local name=$1 tracked=$2
  shift 2
  local follower
  if [ "$tracked" = tracked ]; then
    "$build/apps/ddz-track" --live --json --deals "$deals" "$@" >"$work/$name.json" &
  else
    "$build/bench/x11/ddz_tick_floor" >/dev/null &
  fi
  follower=$!
  sleep 1
  local first
  first="$(now) $(cpu_ns "$follower") $(cpu_ns "$server")"
  sample "$follower" "$work/$name.last" &
  local sampler=$!
  play_deals
  wait "$table" || true
  table=""
  if [ "$tracked" = tracked ]; then
    wait "$follower"
  else
    sleep 0.2
    kill -TERM "$follower"
    wait "$follower" || true
  fi
  wait "$sampler" || true
  read -r t0 c0 s0 <<<"$first"
  read -r t1 c1 s1 <"$work/$name.last"
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", b - a }' >"$work/$name.seconds"
  awk -v a="$s0" -v b="$s1" 'BEGIN { printf "%.6f\n", (b - a) / 1e9 }' >"$work/$name.server"
  awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.6f\n", (b - a) / 1e9 }' >"$work/$name.tracker"
}

depth=$(xdpyinfo 2>/dev/null | awk '/depth of root window/ { print $5; exit }' || true)
echo "processor share in % of one core; ddz-table --seed 5 --deals $deals at normal speed;" \
  "window manager: ${DDZ_X11_WM:-none}; screen depth ${depth:-?}"
printf "%-5s %-10s %7s %9s %7s %9s %11s %11s %9s  %s\n" round mode seconds tracker floor \
  "X with" "X without" "X for it" whole deals
for round in $(seq "$rounds"); do
  stretch alone alone
  stretch damage tracked
  stretch every_tick tracked --no-damage
  x_alone=$(awk -v t="$(cat "$work/alone.server")" -v w="$(cat "$work/alone.seconds")" \
    'BEGIN { printf "%.3f", 100 * t / w }')
  floor=$(awk -v c="$(cat "$work/alone.tracker")" -v w="$(cat "$work/alone.seconds")" \
    'BEGIN { printf "%.3f", 100 * c / w }')
  for mode in damage every_tick; do
    awk -v r="$round" -v m="$mode" -v w="$(cat "$work/$mode.seconds")" \
        -v c="$(cat "$work/$mode.tracker")" -v t="$(cat "$work/$mode.server")" \
        -v xa="$x_alone" -v ok="$(report_matches_truth "$work/truth.json" "$work/$mode.json")" -v floor="$floor" 'BEGIN {
      tracker = 100 * c / w; x = 100 * t / w
      printf "%-5s %-10s %7.1f %9.3f %7.3f %9.3f %11.3f %+11.3f %9.3f  %s\n",
             r, m, w, tracker, floor, x, xa, x - xa, tracker + x - xa, ok }'
  done
done
