#!/usr/bin/env bash
# bench/counter/pointer_share.sh under Wine: what the pointer costs the waiting ddz-counter.exe
# (no game window), its whole processor share (own plus the Wine and X servers' on its behalf)
# over WAIT_S seconds with the pointer away from its windows, resting on its main window, and
# after a drag of the main window that ended with the pointer off it. The servers' shares on its
# behalf are theirs in the stretch less theirs over a stretch of the same length with no counter.
# In a Wine prefix of its own on a private Xvfb display with openbox; the Linux build gives the
# bench helpers. % of one core.
#   bench/win32/counter_pointer_share.sh WINDOWS_BUILD LINUX_BUILD [ROUNDS] [WAIT_S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 2 ] || {
  echo "usage: $0 WINDOWS_BUILD LINUX_BUILD [ROUNDS] [WAIT_S]" >&2
  exit 2
}
if [ -z "${DDZ_BENCH_ON_XVFB:-}" ]; then
  exec env DDZ_BENCH_ON_XVFB=1 "$root/tests/platform_x11/with_xvfb.sh" --wm openbox -- "$0" "$@"
fi
win=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
rounds=${3:-3}
wait_s=${4:-20}
# shellcheck source=../counter/counter_process.sh
. "$root/bench/counter/counter_process.sh"
begin_bench_run
# shellcheck source=wine_bench.sh
. "$here/wine_bench.sh"
# shellcheck source=../counter/pointer_states.sh
. "$root/bench/counter/pointer_states.sh"

echo "% of one core under $("$run" --version 2>/dev/null || echo Wine); the counter waiting" \
  "${wait_s} s with no game window"
printf "%-5s %-9s %9s %9s %9s %9s\n" round pointer own "Wine for" "X for it" whole
for round in $(seq "$rounds"); do
  pointer_away
  mark start "$round.none" "$x_server" "$wine_server"
  sleep "$wait_s"
  mark end "$round.none" "$x_server" "$wine_server"
  start_wine_counter
  sleep 2
  for state in $pointer_states; do
    pointer_to "$state"
    mark start "$round.$state" "$x_server" "$wine_server" "$program_pid"
    sleep "$wait_s"
    mark end "$round.$state" "$x_server" "$wine_server" "$program_pid"
    awk -v r="$round" -v s="$state" -v own="$(share "$round.$state" 2)" \
        -v x="$(share "$round.$state" 0)" -v x0="$(share "$round.none" 0)" \
        -v ws="$(share "$round.$state" 1)" -v ws0="$(share "$round.none" 1)" 'BEGIN {
      printf "%-5s %-9s %9.3f %9.3f %9.3f %9.3f\n", r, s, own, ws - ws0, x - x0, own + ws - ws0 + x - x0 }'
  done
  wmctrl -c VexoMain
  wait "$launcher" || true
  launcher=""
done
