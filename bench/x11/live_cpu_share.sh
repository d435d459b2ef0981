#!/usr/bin/env bash
# The counter's whole processor cost while it follows ddz-table's deals live at normal speed: its
# own share and the X server's share on its behalf, reading only what changed (DAMAGE) and reading
# every tick (--no-damage), side by side. Each round plays the same deals three times: without a
# tracker (the server's share for the table alone), with ddz-track --live, and with
# ddz-track --live --no-damage. The server's share on the tracker's behalf is its share with the
# tracker less its share without. Shares are user + system time over wall time, % of one core.
# The floor is what a process waking for the tracker's timers and doing nothing else costs, taken
# beside the deals played alone.
#   tests/x11/with_xvfb.sh --wm openbox -- bench/x11/live_cpu_share.sh [BUILD_DIR] [DEALS] [ROUNDS]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
rounds=${3:-1}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/x11/with_xvfb.sh" >&2; exit 2; }
command -v jq >/dev/null || { echo "jq is needed to check the deals followed" >&2; exit 2; }
for program in apps/ddz-track apps/ddz-table bench/x11/ddz_tick_floor; do
  [ -x "$build/$program" ] || { echo "$build/$program is not built" >&2; exit 2; }
done
here=$(dirname "$0")
work=$(mktemp -d)
table=""
trap '[ -n "$table" ] && kill "$table" 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source=../counter/counter_process.sh
. "$here/../counter/counter_process.sh"  # x_server_pid, cpu_ticks

server=$(x_server_pid)
hz=$(getconf CLK_TCK)
now() { date +%s.%N; }

play_deals() {
  "$build/apps/ddz-table" --seed 5 --deals "$deals" --truth "$work/truth.json" >/dev/null 2>&1 &
  table=$!
}

# One stretch of the deals: "NAME alone" plays them alone (with ddz_tick_floor beside them);
# "NAME tracked [ARGS...]" beside ddz-track --live with ARGS. Writes NAME.seconds, NAME.server
# (server ticks) and NAME.tracker (the tracker's or the floor's processor seconds).
stretch() {
  local name=$1 tracked=$2
  shift 2
  local t0 s0
  t0=$(now)
  s0=$(cpu_ticks "$server")
  if [ "$tracked" = tracked ]; then
    # `times` in the subshell prints the time of the subshell's children: ddz-track alone.
    ( "$build/apps/ddz-track" --live --json --deals "$deals" "$@" >"$work/$name.json"
      times >"$work/$name.times" ) &
    local follower=$!
    sleep 0.3
    play_deals
    wait "$follower"
    wait "$table" || true
  else
    "$build/bench/x11/ddz_tick_floor" >"$work/$name.tracker" &
    local floor=$!
    play_deals
    wait "$table" || true
    kill -TERM "$floor"
    wait "$floor"
  fi
  table=""
  awk -v a="$t0" -v b="$(now)" 'BEGIN { printf "%.3f\n", b - a }' >"$work/$name.seconds"
  echo $(($(cpu_ticks "$server") - s0)) >"$work/$name.server"
  if [ "$tracked" = tracked ]; then
    sed -n 2p "$work/$name.times" | awk '{
      split($1, u, /[ms]/); split($2, s, /[ms]/)
      printf "%.3f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' >"$work/$name.tracker"
  fi
}

# Whether ddz-track followed every deal as the table's truth says (times left out).
exact() {
  if jq -e --slurpfile truth "$work/truth.json" \
      '(.deals | map(del(.start_ms, .end_ms))) == ($truth[0].deals)' "$work/$1.json" >/dev/null; then
    echo exact
  else
    echo MISREAD
  fi
}

depth=$(xdpyinfo 2>/dev/null | awk '/depth of root window/ { print $5; exit }' || true)
echo "processor share in % of one core; ddz-table --seed 5 --deals $deals at normal speed;" \
  "window manager: ${DDZ_X11_WM:-none}; screen depth ${depth:-?}; $hz ticks a second"
printf "%-5s %-10s %7s %9s %7s %9s %11s %11s %9s  %s\n" round mode seconds tracker floor \
  "X with" "X without" "X for it" whole deals
for round in $(seq "$rounds"); do
  stretch alone alone
  stretch damage tracked
  stretch every_tick tracked --no-damage
  x_alone=$(awk -v t="$(cat "$work/alone.server")" -v h="$hz" -v w="$(cat "$work/alone.seconds")" \
    'BEGIN { printf "%.3f", 100 * t / h / w }')
  floor=$(awk -v c="$(cat "$work/alone.tracker")" -v w="$(cat "$work/alone.seconds")" \
    'BEGIN { printf "%.3f", 100 * c / w }')
  for mode in damage every_tick; do
    awk -v r="$round" -v m="$mode" -v w="$(cat "$work/$mode.seconds")" \
        -v c="$(cat "$work/$mode.tracker")" -v t="$(cat "$work/$mode.server")" -v h="$hz" \
        -v xa="$x_alone" -v ok="$(exact "$mode")" -v floor="$floor" 'BEGIN {
      tracker = 100 * c / w; x = 100 * t / h / w
      printf "%-5s %-10s %7.1f %9.3f %7.3f %9.3f %11.3f %+11.3f %9.3f  %s\n",
             r, m, w, tracker, floor, x, xa, x - xa, tracker + x - xa, ok }'
  done
done
