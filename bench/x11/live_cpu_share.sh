#!/usr/bin/env bash
# The counter's processor share while it follows ddz-table's deals live at normal speed, from the
# operating system's accounting of ddz-track --live (user + system time over wall time).
#   tests/x11/with_xvfb.sh --wm openbox -- bench/x11/live_cpu_share.sh [BUILD_DIR] [DEALS]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/x11/with_xvfb.sh" >&2; exit 2; }

report=$(mktemp)
start=$(date +%s.%N)
# `times` in the subshell prints the time of the subshell's children: ddz-track alone.
( "$build/apps/ddz-track" --live --json --deals "$deals" >/dev/null; times >"$report" ) &
follower=$!
sleep 0.3
"$build/apps/ddz-table" --seed 5 --deals "$deals" >/dev/null 2>&1 &
table=$!
wait "$follower"
end=$(date +%s.%N)
wait "$table" || true

seconds() { echo "$1" | awk -F'[ms]' '{print $1 * 60 + $2}'; }
line=$(sed -n 2p "$report")
user=$(seconds "$(echo "$line" | cut -d' ' -f1)")
system=$(seconds "$(echo "$line" | cut -d' ' -f2)")
rm -f "$report"
awk -v u="$user" -v s="$system" -v a="$start" -v b="$end" -v d="$deals" 'BEGIN {
  wall = b - a
  printf "ddz-track --live followed %d deals in %.1f s: user %.2f s, system %.2f s, %.2f%% of one core\n",
         d, wall, u, s, 100 * (u + s) / wall }'
