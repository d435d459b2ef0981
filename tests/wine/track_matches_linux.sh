#!/usr/bin/env bash
# ddz-track.exe under Wine against the Linux build's ddz-track on the same recorded pictures of
# the stand-in: the same deals in JSON and in the readable summary (Windows ends its lines with
# CRLF; the carriage returns are taken out), and a picture past the size the reader takes
# refused the same way (one line, exit status 2).
#   track_matches_linux.sh WINE_RUN TRACK_EXE LINUX_TABLE LINUX_TRACK
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 WINE_RUN TRACK_EXE LINUX_TABLE LINUX_TRACK" >&2; exit 2; }
wine_run=$1 track_exe=$2 table=$3 track=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# A folder as the Windows program sees it (Wine maps the root of this machine to Z:).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Two deals at once, and one painted card by card as a client paints it, in a folder whose name
# the ANSI code page cannot hold.
for case in "3 2 0 frames" "11 1 15 牌局"; do
  read -r seed deals draw_ms folder <<<"$case"
  frames=$work/$folder-$seed
  QT_QPA_PLATFORM=offscreen "$table" --frames "$frames" --seed "$seed" --deals "$deals" \
    --draw-ms "$draw_ms" >/dev/null
  for mode in --json ""; do
    "$track" $mode "$frames" >"$work/linux.out"
    "$wine_run" "$track_exe" $mode "$(windows_path "$frames")" | tr -d '\r' >"$work/windows.out"
    grep -q 'start_ms\|Deal 1' "$work/linux.out" || fail "seed $seed: the Linux build followed no deal"
    if ! cmp -s "$work/linux.out" "$work/windows.out"; then
      fail "seed $seed ${mode:-(summary)}: ddz-track.exe differs from the Linux build"
      diff "$work/linux.out" "$work/windows.out" | head -20 >&2 || true
    fi
  done
done

# A picture whose header declares 20000 x 20000 pixels: refused before it is decoded, naming
# the file in UTF-8.
mkdir "$work/大图"
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x4e\x20\x00\x00\x4e\x20\x08\x02\x00\x00\x00' \
  >"$work/大图/0.png"
status=0
"$wine_run" "$track_exe" --json "$(windows_path "$work/大图")" >"$work/out" 2>"$work/err" || status=$?
tr -d '\r' <"$work/err" >"$work/err.lf"
[ "$status" -eq 2 ] || fail "an oversized picture: exit status $status, not 2"
[ "$(wc -l <"$work/err.lf")" -eq 1 ] || fail "an oversized picture: not one line of error: $(cat "$work/err.lf")"
grep -q '大图\\0.png: declares 20000 x 20000 pixels' "$work/err.lf" ||
  fail "an oversized picture: $(cat "$work/err.lf")"
[ ! -s "$work/out" ] || fail "an oversized picture: output on stdout"

[ "$failed" -eq 0 ] && echo "ddz-track.exe matches the Linux build"
exit "$failed"
