#!/usr/bin/env bash
# A whole evening in a few minutes: ddz-counter beside ddz-table for DEALS deals at SPEED, every
# deal checked through the counter's journal against the stand-in's truth, and what the counter
# holds (resident memory, file descriptors, threads, its X resources and shared-memory segments)
# taken after the 20th deal and after the last. Fails when a deal is not as the truth says or
# when something grew: memory by 1 MB or more, any count at all.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/soak_live.sh [BUILD_DIR] [DEALS] [SPEED] [SEED]
set -euo pipefail
build=${1:-build}
deals=${2:-200}
speed=${3:-2}
seed=${4:-100}
early=20
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
[ "$deals" -gt "$early" ] || { echo "DEALS must be more than $early" >&2; exit 2; }
command -v xrestop >/dev/null || { echo "xrestop is not installed (scripts/install-deps.sh)" >&2; exit 1; }
here=$(dirname "$0")
# shellcheck source=counter_process.sh
. "$here/counter_process.sh"
begin_bench_run

start_counter
journal="$counter_dir/data/ddz-counter/journal"
kept() { cat "$journal"/*.jsonl 2>/dev/null | wc -l; }
status_kb() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$counter_pid/status"; }
# The counter's X resources as the server's X-Resource extension counts them.
x_resources() {
  xrestop -b -m 1 | awk -v pid="$counter_pid" '
    /PID:/ { line = $0; sub(/.*PID: */, "", line); sub(/ .*/, "", line); mine = line == pid; if (mine) clients++ }
    mine && /^[ \t]+(windows|GCs|pixmaps|pictures|cursors|unknowns) *:/ { split($0, kv, ":"); gsub(/[ \t]/, "", kv[1]); n[kv[1]] += kv[2] }
    END { printf "%d X clients: %d windows, %d pixmaps, %d pictures, %d GCs, %d cursors, %d others",
          clients, n["windows"], n["pixmaps"], n["pictures"], n["GCs"], n["cursors"], n["unknowns"] }'
}
# Segments of System V shared memory the counter made.
shm_segments() { ipcs -m -p | awk -v pid="$counter_pid" '$3 == pid' | wc -l; }
# What the counter holds now, as one line.
holdings() {
  printf "%s kB resident, %s descriptors, %s threads, %s, %s shared-memory segments" \
    "$(status_kb VmRSS)" "$(ls "/proc/$counter_pid/fd" | wc -l)" "$(status_kb Threads)" \
    "$(x_resources)" "$(shm_segments)"
}

"$build/apps/ddz-table" --seed "$seed" --deals "$deals" --speed "$speed" \
  --truth "$work/truth.json" >"$work/table.log" 2>&1 &
table=$!
started=$(date +%s)
# After a deal is kept the stand-in shows its end screen, then deals again: the counter is taken
# as it stands between two deals.
while [ "$(kept)" -lt "$early" ]; do
  kill -0 "$table" 2>/dev/null || { echo "the stand-in ended after $(kept) deals" >&2; exit 1; }
  sleep 0.2
done
at_early=$(holdings)
rss_early=$(status_kb VmRSS)
wait "$table"
table=""
for _ in $(seq 50); do [ "$(kept)" -ge "$deals" ] && break; sleep 0.1; done
at_end=$(holdings)
rss_end=$(status_kb VmRSS)
minutes=$(( ($(date +%s) - started + 59) / 60 ))
stop_counter
counter_pid=""

echo "ddz-counter beside ddz-table --seed $seed --deals $deals --speed $speed ($minutes min):"
echo "  after deal $early:  $at_early"
echo "  after deal $deals: $at_end"
failed=0
printf "  "
"$here/journal_matches_truth.py" "$work/truth.json" "$journal" || failed=1
grown=$((rss_end - rss_early))
echo "  resident memory grew by $grown kB from deal $early to deal $deals"
[ "$grown" -lt 1024 ] || { echo "  memory grew by 1 MB or more" >&2; failed=1; }
counts() { sed 's/^[0-9]* kB resident, //' <<<"$1"; }
[ "$(counts "$at_early")" = "$(counts "$at_end")" ] || { echo "  a count grew" >&2; failed=1; }
exit "$failed"
