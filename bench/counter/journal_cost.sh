#!/usr/bin/env bash
# What keeping the journal of deals costs the counter: the same seeded deals followed by
# ddz-counter --no-journal and by ddz-counter keeping its journal, in turns, ROUNDS times each, in
# one run. Prints each round's processor share of the counter and of the X server (user + system
# time from /proc over wall time, % of one core) and what the journal grew by.
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/journal_cost.sh [BUILD_DIR] [DEALS] [ROUNDS]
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

# One round: the counter (with ARGS) follows the deals from 2 s after its start to the stand-in's
# end.
follow() {
  local name=$1
  shift
  start_counter "$@"
  sleep 2
  mark start "$name" "$server" "$counter_pid"
  "$build/apps/ddz-table" --seed 5 --deals "$deals" >/dev/null 2>&1 &
  table=$!
  wait "$table"
  table=""
  mark end "$name" "$server" "$counter_pid"
  stop_counter
  counter_pid=""
  local lines=0 bytes=0
  if [ -d "$counter_dir/data/ddz-counter/journal" ]; then
    lines=$(cat "$counter_dir"/data/ddz-counter/journal/*.jsonl | wc -l)
    bytes=$(cat "$counter_dir"/data/ddz-counter/journal/*.jsonl | wc -c)
  fi
  printf "%-12s %6d %10s %12s %14s %14s\n" "$name" "$round" "$(seconds "$name")" \
    "$(share "$name" 1)" "$(share "$name" 0)" "$lines lines, $bytes bytes"
}

echo "ddz-counter following ddz-table --seed 5 --deals $deals, without and with its journal" \
  "(% of one core; window manager: ${DDZ_X11_WM:-none}):"
printf "%-12s %6s %10s %12s %14s %14s\n" "" "round" "seconds" "ddz-counter" "X server" "journal"
for round in $(seq "$rounds"); do
  follow no-journal --no-journal
  follow journal
done
