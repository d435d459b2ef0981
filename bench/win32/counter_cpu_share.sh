#!/usr/bin/env bash
# ddz-counter.exe against ddz-track.exe --live under Wine, side by side in one run, as
# bench/counter/cpu_share.sh does for the Linux programs: each one's whole processor cost while it
# waits with no game window and while it follows ddz-table.exe's deals at normal speed. Every
# round takes six stretches: waiting with nothing started, with the tracker, with the counter; the
# same seeded deals played alone, beside the tracker, beside the counter. A program's own share is
# every thread of its Wine process; the Wine server's and the X server's shares on its behalf are
# theirs in its stretch less theirs in the round's stretch without a program. Shares are the
# scheduler's processor time over wall time, % of one core, from 2 s after the program started.
# In a Wine prefix of its own on a private Xvfb display with openbox; the Linux build gives the
# bench helpers.
#   bench/win32/counter_cpu_share.sh WINDOWS_BUILD LINUX_BUILD [DEALS] [ROUNDS] [WAIT_S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 2 ] || {
  echo "usage: $0 WINDOWS_BUILD LINUX_BUILD [DEALS] [ROUNDS] [WAIT_S]" >&2
  exit 2
}
if [ -z "${DDZ_BENCH_ON_XVFB:-}" ]; then
  exec env DDZ_BENCH_ON_XVFB=1 "$root/tests/platform_x11/with_xvfb.sh" --wm openbox -- "$0" "$@"
fi
win=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
deals=${3:-2}
rounds=${4:-3}
wait_s=${5:-20}
command -v jq >/dev/null || { echo "jq is needed to check the deals followed" >&2; exit 2; }
# shellcheck source=../counter/counter_process.sh
. "$root/bench/counter/counter_process.sh"
begin_bench_run
# shellcheck source=wine_bench.sh
. "$here/wine_bench.sh"

# Starts PROGRAM (none, tracker or counter) for STATE and lets its start-up pass.
start_program() {
  local state=$1 program=$2
  program_pid=""
  case $program in
    tracker)
      # Stopped as a player stops it (Ctrl-C, which Wine passes on), it writes its report.
      start_wine "$work/tracked.json" "$win/apps/ddz-track.exe" --live --json --seconds 900
      ;;
    counter) start_wine_counter ;;
  esac
  sleep 2
}
stop_program() {
  case $1 in
    tracker) kill -INT "$program_pid" 2>/dev/null || true ;;
    counter) wmctrl -c VexoMain ;;
  esac
  wait "$launcher" || true
  launcher=""
}

# One stretch: PROGRAM waiting for WAIT_S seconds, or beside the deals from their start to their
# end. Records it under STATE.PROGRAM and whether the deals were followed as the truth says.
stretch() {
  local state=$1 program=$2
  start_program "$state" "$program"
  mark start "$state.$program" "$x_server" "$wine_server" $program_pid
  if [ "$state" = waiting ]; then
    sleep "$wait_s"
  else
    "$run" "$win/apps/ddz-table.exe" --seed 5 --deals "$deals" --truth "$work/truth.json" \
      >/dev/null 2>&1
  fi
  mark end "$state.$program" "$x_server" "$wine_server" $program_pid
  # The last deal's end screen is up as the stand-in ends; a tracker stopped then has ended it.
  [ "$program" = none ] || stop_program "$program"
  local result=-
  if [ "$state" = following ] && [ "$program" = tracker ]; then
    result=$(report_matches_truth "$work/truth.json" "$work/tracked.json")
  elif [ "$state" = following ] && [ "$program" = counter ]; then
    result=$(journal_matches_truth "$work/truth.json" "$journal")
  fi
  echo "$result" >"$work/$state.$program.result"
}

row() {
  local round=$1 state=$2 program=$3 name=$2.$3 none=$2.none
  awk -v r="$round" -v s="$state" -v p="$program" -v w="$(seconds "$name")" \
      -v own="$(share "$name" 2)" -v x="$(share "$name" 0)" -v x0="$(share "$none" 0)" \
      -v ws="$(share "$name" 1)" -v ws0="$(share "$none" 1)" \
      -v ok="$(cat "$work/$name.result")" 'BEGIN {
    printf "%-5s %-9s %-11s %7.1f %9.3f %9.3f %9.3f %9.3f  %s\n",
      r, s, p, w, own, ws - ws0, x - x0, own + ws - ws0 + x - x0, ok }'
}

echo "% of one core under $("$run" --version 2>/dev/null || echo Wine); following: ddz-table.exe" \
  "--seed 5 --deals $deals at normal speed; waiting: ${wait_s} s with no game window"
printf "%-5s %-9s %-11s %7s %9s %9s %9s %9s  %s\n" \
  round state program seconds own "Wine for" "X for it" whole deals
run_rounds "$rounds"
