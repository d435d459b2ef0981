#!/usr/bin/env bash
# Runs the Windows capture-tick benchmark beside ddz-table.exe under Wine, in a prefix of its own
# on a private Xvfb display; with a Linux build given, the X11 backend's tick benchmark follows
# on a display of its own, for the two side by side.
#   capture_tick.sh WINDOWS_BUILD [LINUX_BUILD]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 WINDOWS_BUILD [LINUX_BUILD]" >&2; exit 2; }
win=$(cd "$1" && pwd)
linux=${2:+$(cd "$2" && pwd)}

if [ -z "${DDZ_BENCH_ON_XVFB:-}" ]; then
  DDZ_BENCH_ON_XVFB=1 "$root/tests/platform_x11/with_xvfb.sh" --wm openbox -- "$0" "$@"
  if [ -n "$linux" ]; then
    echo
    echo "Linux, the X11 backend (bench/x11/README.md):"
    "$root/tests/platform_x11/with_xvfb.sh" -- "$linux/bench/x11/ddz_x11_bench" \
      --benchmark_filter='EmitTick.*band_rows:16/shm:1/damage:0|NaiveGetImage' \
      --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
  fi
  exit 0
fi

export WINEPREFIX=$(mktemp -d)
table_pid=""
cleanup() {
  [ -n "$table_pid" ] && kill "$table_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
run="$root/scripts/wine-run.sh"
"$run" wineboot --init >/dev/null 2>&1
# A table held mid-deal, standing still for the whole run.
"$run" "$win/apps/ddz-table.exe" --seed 5 --hold-after-turns 4 >/dev/null 2>&1 &
table_pid=$!
sleep 5
echo "Windows build under Wine, the win32 backend:"
"$run" "$win/bench/win32/ddz_win32_capture_bench.exe" 1000
