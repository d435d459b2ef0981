#!/usr/bin/env bash
# What a bare Qt window costs on this machine, as a floor under the counter's own share while it
# waits: ddz_bare_qt_window woken every PERIOD_MS, idle and asking for a 12 x 12 repaint each tick
# (the counter waiting repaints its star and banner about seven times a second, so 140 ms is
# that rate). Own share of every thread over SECONDS from 2 s after the start, and its wake-ups
# (voluntary and involuntary context switches) a second.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/bare_qt_share.sh [BUILD_DIR] [PERIOD_MS] [SECONDS] [ROUNDS]
set -euo pipefail
build=${1:-build}
period=${2:-140}
seconds_each=${3:-20}
rounds=${4:-3}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
here=$(dirname "$0")
# shellcheck source=counter_process.sh
. "$here/counter_process.sh"
begin_bench_run
window=""
trap 'end_bench_run; [ -n "$window" ] && kill "$window" 2>/dev/null; true' EXIT

switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { sum += $2 } END { print sum }'
}

echo "% of one core; a bare Qt window woken every $period ms, ${seconds_each} s a stretch"
printf "%-5s %-6s %8s %10s %11s\n" round ticks share wakes/s "us a wake"
for round in $(seq "$rounds"); do
  for mode in idle paint; do
    args=("$period")
    [ "$mode" = paint ] && args+=(paint)
    XDG_RUNTIME_DIR="$work" "$build/bench/counter/ddz_bare_qt_window" "${args[@]}" \
      >>"$work/window.log" 2>&1 &
    window=$!
    sleep 2
    w0=$(switches "$window")
    mark start "$mode" "$window"
    sleep "$seconds_each"
    mark end "$mode" "$window"
    w1=$(switches "$window")
    kill "$window"
    wait "$window" 2>/dev/null || true
    window=""
    awk -v r="$round" -v m="$mode" -v s="$(share "$mode" 0)" -v w=$((w1 - w0)) \
        -v t="$(seconds "$mode")" 'BEGIN {
      printf "%-5s %-6s %7.3f%% %10.1f %11.0f\n", r, m, s, w / t, s / 100 * t * 1e6 / (w > 0 ? w : 1) }'
  done
done
