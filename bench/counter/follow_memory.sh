#!/usr/bin/env bash
# Resident memory of ddz-counter while it follows ddz-table's deals at normal speed: VmRSS sampled
# twice a second from /proc before, during and after the deals, and the peak (VmHWM) at the end.
# The counter's board is looked at with each sample: a board that never changed means the counter
# did not follow the deals, and the figures say nothing.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/follow_memory.sh [BUILD_DIR] [DEALS]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
here=$(dirname "$0")
# shellcheck source=counter_process.sh
. "$here/counter_process.sh"
begin_bench_run

# One field of the counter's /proc status, in kB.
status_kb() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$counter_pid/status"; }
sample() { status_kb VmRSS >>"$work/$1"; }

start_counter
for _ in $(seq 6); do sample before; sleep 0.5; done
board_digest >"$work/boards"

"$build/apps/ddz-table" --seed 5 --deals "$deals" >/dev/null 2>&1 &
table=$!
while kill -0 "$table" 2>/dev/null; do
  sample following
  board_digest >>"$work/boards"
  sleep 0.5
done
wait "$table"
table=""
for _ in $(seq 4); do sample after; sleep 0.5; done

peak=$(status_kb VmHWM)
anon=$(status_kb RssAnon)
file=$(status_kb RssFile)
shmem=$(status_kb RssShmem)
stop_counter

# Boards seen while following besides the one before the deals.
boards=$(sort -u "$work/boards" | grep -cv none || true)
boards=$((boards - 1))

# Median, least and most of a file of kB values, in MB.
spread() {
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    n = NR
    median = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    printf "median %5.1f MB   min %5.1f   max %5.1f   (%d samples)", median / 1024, v[1] / 1024, v[n] / 1024, n }'
}
echo "ddz-counter resident memory, ddz-table --seed 5 --deals $deals beside it:"
printf "  %-22s %s\n" "before the deals" "$(spread "$work/before")"
printf "  %-22s %s\n" "following" "$(spread "$work/following")"
printf "  %-22s %s\n" "after the deals" "$(spread "$work/after")"
awk -v p="$peak" -v a="$anon" -v f="$file" -v s="$shmem" 'BEGIN {
  printf "  peak (VmHWM)           %5.1f MB\n", p / 1024
  printf "  at the end             anonymous %.1f MB, files %.1f MB, shared memory %.1f MB\n",
         a / 1024, f / 1024, s / 1024 }'
echo "  the board showed $boards other pictures in the samples while following"
if [ "$boards" -le 0 ]; then
  echo "the counter's board never changed: it did not follow the deals" >&2
  exit 1
fi
