#!/usr/bin/env bash
# The processor share of ddz-track.exe --live following ddz-table.exe's deals under Wine, one deal
# at a time at normal speed, in a prefix of its own on a private Xvfb display: the tracker's user
# plus system time over the deal's wall time, and whether it followed the deal as the truth says.
# (The Wine server's work on the tracker's behalf is not counted.) With DDZ_BENCH_RECORD=1 the
# tracker also records (--record) and the recorded folder's pictures and size are given.
#   [DDZ_BENCH_RECORD=1] live_cpu_share.sh WINDOWS_BUILD [SEED...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 WINDOWS_BUILD [SEED...]" >&2; exit 2; }
if [ -z "${DDZ_BENCH_ON_XVFB:-}" ]; then
  exec env DDZ_BENCH_ON_XVFB=1 "$root/tests/platform_x11/with_xvfb.sh" --wm openbox -- "$0" "$@"
fi
win=$(cd "$1" && pwd)
shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(5 7 12)

export WINEPREFIX=$(mktemp -d)
work=$(mktemp -d)
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$work"
}
trap cleanup EXIT
run="$root/scripts/wine-run.sh"
"$run" wineboot --init >/dev/null 2>&1

printf '%-6s %10s %10s %8s %-8s %s\n' seed "cpu (s)" "wall (s)" share followed recorded
for seed in "${seeds[@]}"; do
  record=()
  [ -n "${DDZ_BENCH_RECORD:-}" ] && record=(--record "$work/frames-$seed")
  /usr/bin/time -f "%U %S %e" -o "$work/time" \
    "$run" "$win/apps/ddz-track.exe" --live --json --deals 1 --seconds 120 "${record[@]}" \
    >"$work/tracked.json" 2>/dev/null &
  track=$!
  "$run" "$win/apps/ddz-table.exe" --seed "$seed" --deals 1 --truth "$work/truth.json" >/dev/null
  wait "$track"
  recorded=-
  if [ -d "$work/frames-$seed" ]; then
    recorded="$(find "$work/frames-$seed" -name '*.png' | wc -l) pictures, $(du -sk --apparent-size "$work/frames-$seed" | cut -f1) KB"
  fi
  python3 - "$work/time" "$work/tracked.json" "$work/truth.json" "$seed" "$recorded" <<'PY'
import json, sys
user, system, wall = (float(v) for v in open(sys.argv[1]).read().split())
tracked = json.load(open(sys.argv[2]))
truth = json.load(open(sys.argv[3]))
for deal in tracked["deals"]:
    deal.pop("start_ms", None)
    deal.pop("end_ms", None)
    if deal.pop("warnings", None):  # a warning on a deal read right is a false alarm
        deal["false_alarm"] = True
cpu = user + system
print(f"{sys.argv[4]:<6} {cpu:10.2f} {wall:10.2f} {100 * cpu / wall:7.1f}% {str(tracked == truth):<8} {sys.argv[5]}")
PY
done
