#!/usr/bin/env bash
# Runs a command with the Wine prefix's display scaling set to DPI dots per inch (the LogPixels
# value of HKCU\Control Panel\Desktop, read by each Wine program as it starts), and takes the
# setting away afterwards, back to Wine's 96. Tests using it must run alone in their prefix.
#   with_log_pixels.sh WINE_RUN DPI -- command...
set -euo pipefail
[ $# -ge 4 ] && [ "$3" = "--" ] || { echo "usage: $0 WINE_RUN DPI -- command..." >&2; exit 2; }
wine_run=$1 dpi=$2
shift 3
key='HKCU\Control Panel\Desktop'
restore() { "$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true; }
trap restore EXIT
"$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
status=0
"$@" || status=$?
exit "$status"
