#!/usr/bin/env bash
# ddz-counter against ddz-track --live, side by side in one run: each one's whole processor cost
# (its own share plus the X server's share on its behalf) while it waits with no game window and
# while it follows ddz-table's deals at normal speed. Every round takes six stretches: waiting
# with nothing started, with the tracker, with the counter; the same seeded deals played alone,
# beside the tracker, beside the counter. The server's share on a program's behalf is its share
# in the program's stretch less its share in the round's stretch without one. Shares are the
# scheduler's processor time of every thread over wall time, % of one core, from 2 s after the
# program started (its start-up done).
#   tests/platform_x11/with_xvfb.sh --wm openbox -- bench/counter/cpu_share.sh [BUILD_DIR] [DEALS] [ROUNDS] [WAIT_S]
set -euo pipefail
build=${1:-build}
deals=${2:-2}
rounds=${3:-3}
wait_s=${4:-20}
[ -n "${DISPLAY:-}" ] || { echo "run under tests/platform_x11/with_xvfb.sh" >&2; exit 2; }
command -v jq >/dev/null || { echo "jq is needed to check the deals followed" >&2; exit 2; }
here=$(dirname "$0")
# shellcheck source=counter_process.sh
. "$here/counter_process.sh"
begin_bench_run
server=$(x_server_pid)
tracker=""
trap 'end_bench_run; [ -n "$tracker" ] && kill "$tracker" 2>/dev/null; true' EXIT

# Starts PROGRAM (none, tracker or counter) and lets its start-up pass; sets program_pid.
start_program() {
  case $1 in
    none) program_pid="" ;;
    tracker)
      "$build/apps/ddz-track" --live --json >"$work/tracked.json" 2>>"$work/track.log" &
      tracker=$!
      program_pid=$tracker
      ;;
    counter)
      start_counter
      program_pid=$counter_pid
      ;;
  esac
  sleep 2
}
stop_program() {
  case $1 in
    tracker)
      kill -INT "$tracker" 2>/dev/null || true
      wait "$tracker" || true
      tracker=""
      ;;
    counter)
      stop_counter
      counter_pid=""
      ;;
  esac
}

# Whether the deals were followed as the stand-in's truth says: the tracker's report, or the
# counter's journal.
followed() {
  case $1 in
    none) echo - ;;
    tracker) report_matches_truth "$work/truth.json" "$work/tracked.json" ;;
    counter) journal_matches_truth "$work/truth.json" "$counter_dir/data/ddz-counter/journal" ;;
  esac
}

# One stretch: PROGRAM waiting for WAIT_S seconds, or beside the deals from their start to their
# end. Records it under STATE.PROGRAM and prints nothing.
stretch() {
  local state=$1 program=$2
  start_program "$program"
  mark start "$state.$program" "$server" $program_pid
  if [ "$state" = waiting ]; then
    sleep "$wait_s"
  else
    "$build/apps/ddz-table" --seed 5 --deals "$deals" --truth "$work/truth.json" >/dev/null 2>&1 &
    table=$!
    wait "$table"
    table=""
  fi
  mark end "$state.$program" "$server" $program_pid
  # The last deal's end screen is up as the stand-in ends; a tracker stopped then has ended it.
  stop_program "$program"
  result="-"
  [ "$state" = following ] && result=$(followed "$program")
  echo "$result" >"$work/$state.$program.result"
}

row() {
  local round=$1 state=$2 program=$3
  awk -v r="$round" -v s="$state" -v p="$program" -v w="$(seconds "$state.$program")" \
      -v own="$(share "$state.$program" 1)" -v x="$(share "$state.$program" 0)" \
      -v x0="$(share "$state.none" 0)" -v ok="$(cat "$work/$state.$program.result")" 'BEGIN {
    printf "%-5s %-9s %-11s %7.1f %9.3f %9.3f %9.3f  %s\n", r, s, p, w, own, x - x0, own + x - x0, ok }'
}

depth=$(xdpyinfo 2>/dev/null | awk '/depth of root window/ { print $5; exit }' || true)
echo "% of one core; following: ddz-table --seed 5 --deals $deals at normal speed; waiting:" \
  "${wait_s} s with no game window; window manager: ${DDZ_X11_WM:-none}; screen depth ${depth:-?}"
printf "%-5s %-9s %-11s %7s %9s %9s %9s  %s\n" round state program seconds own "X for it" whole deals
run_rounds "$rounds"
