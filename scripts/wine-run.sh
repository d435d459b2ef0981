#!/usr/bin/env bash
# Runs a Windows program under Wine for the Windows build's tests: quiet (WINEDEBUG=-all) and in
# the prefix WINEPREFIX names. Without one it makes a private prefix in a temporary folder for
# this run alone and removes it afterwards; tests/wine/run_ctest.sh makes one prefix for a whole
# test run instead.
#   wine-run.sh program.exe [arguments...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 program.exe [arguments...]" >&2; exit 2; }

# Debian's wine64 runs 64-bit programs without the 32-bit half the `wine` launcher asks for.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || true)
[ -n "$wine" ] || { echo "Wine is not installed (scripts/install-deps.sh)" >&2; exit 1; }

export WINEDEBUG=${WINEDEBUG:--all}
# File names and arguments reach Windows programs through the locale's character set; under the
# C locale (a bare CI shell) Wine takes anything past ASCII for garbage, so UTF-8 it is.
export LC_ALL=C.UTF-8
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
fi
exec_status=0
"$wine" "$@" || exec_status=$?
exit "$exec_status"
