#!/usr/bin/env bash
# The Windows programs as Windows sees them: ddz-counter.exe and ddz-table.exe built for the
# Windows subsystem (no console of their own), ddz-track.exe for the console one; each with a
# version resource naming the project's version, its own file name and the publisher; no debug
# sections; the counter's manifest of the same version. Started from a console (cmd), the two
# Windows programs still write to it.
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

[ "$failed" -eq 0 ] && echo "Windows and console programs as built, with their versions"
exit "$failed"
