#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: ctest in BUILD_DIR with one Wine prefix made in a
# temporary folder for the whole run, on a private Xvfb display; the prefix's server is stopped
# and the prefix removed at the end, whatever happens.
#   run_ctest.sh BUILD_DIR [ctest arguments...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 BUILD_DIR [ctest arguments...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DDZ_WINE_ON_XVFB:-}" ]; then
  exec env DDZ_WINE_ON_XVFB=1 "$here/../platform_x11/with_xvfb.sh" -- "$0" "$@"
fi

build=$1
shift
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || true)
[ -n "$wine" ] || { echo "Wine is not installed (scripts/install-deps.sh)" >&2; exit 1; }

prefix=$(mktemp -d)
# UTF-8 for file names and arguments, as scripts/wine-run.sh sets for each program.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# One server for the whole run, kept between programs, and the prefix made before the first
# test, so that no test waits for either.
wineserver -p
"$wine" wineboot --init >"$prefix/boot.log" 2>&1 || { cat "$prefix/boot.log" >&2; exit 1; }
ctest --test-dir "$build" --output-on-failure "$@"
