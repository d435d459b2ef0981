#!/usr/bin/env bash
# The Windows programs as Windows sees them: ddz-counter.exe and ddz-table.exe built for the
# Windows subsystem (no console of their own), ddz-track.exe for the console one; each with a
# version resource naming the project's version, its own file name and the publisher; no debug
# sections; the counter's manifest of the same version. Started from a console (cmd), the two
# Windows programs still write to it, and Ctrl+C there ends the stand-in as its close does (its
# truth written, status 0).
#   windows_programs.sh OBJDUMP WINDRES WINE_RUN VERSION COUNTER_EXE TABLE_EXE TRACK_EXE
set -euo pipefail
[ $# -eq 7 ] || {
  echo "usage: $0 OBJDUMP WINDRES WINE_RUN VERSION COUNTER_EXE TABLE_EXE TRACK_EXE" >&2
  exit 2
}
objdump=$1 windres=$2 wine_run=$3 version=$4 counter=$5 table=$6 track=$7
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

check_program() {
  local exe=$1 subsystem=$2 name headers resources
  name=$(basename "$exe" .exe)
  headers=$("$objdump" -p "$exe")
  grep -q "^Subsystem[[:space:]].*($subsystem)" <<<"$headers" ||
    fail "$name: $(grep '^Subsystem' <<<"$headers"), not $subsystem"
  if "$objdump" -h "$exe" | grep -q '\.debug_'; then fail "$name keeps debug sections"; fi
  resources=$("$windres" -i "$exe" -J coff -O rc 2>&1) || fail "$name: no resources: $resources"
  local quad="${version//./, }, 0"
  for line in "FILEVERSION $quad" "PRODUCTVERSION $quad" "\"FileVersion\", \"$version\"" \
      "\"ProductVersion\", \"$version\"" "\"ProductName\", \"ddz-counter\"" \
      "\"OriginalFilename\", \"$name.exe\"" "\"CompanyName\", \"the ddz-counter developers\"" \
      "\"LegalCopyright\", \"Copyright (c) "; do
    grep -qF "$line" <<<"$resources" || fail "$name's version resource has no $line"
  done
  grep -q '"FileDescription", "[^"]' <<<"$resources" || fail "$name's version resource has no description"
}
check_program "$counter" "Windows GUI"
check_program "$table" "Windows GUI"
check_program "$track" "Windows CUI"

grep -aqF "name=\"DdzCounter.Counter\" version=\"$version.0\"" "$counter" ||
  fail "the counter's manifest does not name version $version.0"

# From a console: what they print reaches it, and their status comes back.
win_path() { "$wine_run" winepath -w "$1" | tr -d '\r'; }
out=$("$wine_run" cmd /c "$(win_path "$counter")" --version </dev/null | tr -d '\r') ||
  fail "ddz-counter.exe --version from cmd failed"
grep -qF "$version" <<<"$out" || fail "ddz-counter.exe --version from cmd printed: $out"
out=$("$wine_run" cmd /c "$(win_path "$table")" --help </dev/null | tr -d '\r') ||
  fail "ddz-table.exe --help from cmd failed"
grep -q -- '--truth' <<<"$out" || fail "ddz-table.exe --help from cmd printed: $out"
status=0
"$wine_run" cmd /c "$(win_path "$table")" --no-such-option </dev/null 2>"${TMPDIR:-/tmp}/table-err.$$" ||
  status=$?
err=$(tr -d '\r' <"${TMPDIR:-/tmp}/table-err.$$")
rm -f "${TMPDIR:-/tmp}/table-err.$$"
[ "$status" -eq 2 ] || fail "ddz-table.exe with a wrong option ended with status $status, not 2"
grep -q 'unknown argument --no-such-option' <<<"$err" ||
  fail "ddz-table.exe with a wrong option wrote to standard error: $err"

# The stand-in in a folder of this test's own, so that its command line finds it alone.
work=$(mktemp -d)
launcher= program=
stop() {
  [ -z "$launcher" ] || kill "$launcher" 2>/dev/null || true
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
cp "$table" "$work/"
"$wine_run" cmd /c "$(win_path "$work/$(basename "$table")")" --deals 50 \
  --truth "$(win_path "$work")\\truth.json" >"$work/table.log" 2>&1 </dev/null &
launcher=$!
for _ in $(seq 300); do
  program=$(pgrep -f "^[A-Z]:[^ ]*${work##*/}.$(basename "$table")" || true)
  [ -n "$program" ] && [ -s "$work/truth.json" ] && break
  sleep 0.1
done
if [ -z "$program" ] || [ ! -s "$work/truth.json" ]; then
  fail "the stand-in started from cmd did not start its first deal"
else
  rm "$work/truth.json"
  kill -INT "$program"
  status=0
  timeout 30 tail --pid="$launcher" -f /dev/null || fail "the stand-in did not end on Ctrl+C"
  wait "$launcher" || status=$?
  launcher= program=
  [ "$status" -eq 0 ] || fail "the stand-in ended with status $status on Ctrl+C"
  [ -s "$work/truth.json" ] || fail "the stand-in ended on Ctrl+C without writing its truth"
fi

[ "$failed" -eq 0 ] && echo "Windows and console programs as built, with their versions"
exit "$failed"
