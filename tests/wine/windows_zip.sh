#!/usr/bin/env bash
# The zip a Windows player downloads, unpacked as they would: one folder named with the version
# holding exactly the three programs, the readme and the licence. The programs are the build's,
# the text files end their lines CR LF for Notepad, and a program runs from the unpacked folder
# with nothing beside it.
#   windows_zip.sh CMAKE WINE_RUN ZIP VERSION COUNTER_EXE TRACK_EXE TABLE_EXE
set -euo pipefail
[ $# -eq 7 ] || {
  echo "usage: $0 CMAKE WINE_RUN ZIP VERSION COUNTER_EXE TRACK_EXE TABLE_EXE" >&2
  exit 2
}
cmake=$1 wine_run=$2 zip=$3 version=$4 counter=$5 track=$6 table=$7

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

(cd "$work" && "$cmake" -E tar xf "$zip")
folder=ddz-counter-$version
listed=$(cd "$work" && find . -type f | sed 's|^\./||' | sort)
expected=$(printf '%s\n' "$folder/LICENSE.txt" "$folder/README.txt" "$folder/ddz-counter.exe" \
  "$folder/ddz-table.exe" "$folder/ddz-track.exe")
[ "$listed" = "$expected" ] || fail "the zip holds:"$'\n'"$listed"$'\n'"expected:"$'\n'"$expected"

for program in "$counter" "$track" "$table"; do
  cmp -s "$program" "$work/$folder/$(basename "$program")" ||
    fail "$(basename "$program") in the zip is not the build's"
done

for text in README.txt LICENSE.txt; do
  file=$work/$folder/$text
  [ -s "$file" ] || { fail "$text is missing or empty"; continue; }
  if grep -q $'[^\r]$\|^$' "$file"; then fail "$text has lines that do not end in CR LF"; fi
done
head -n 1 "$work/$folder/README.txt" | grep -q "ddz-counter $version for Windows" ||
  fail "README.txt does not name version $version"

out=$("$wine_run" "$work/$folder/ddz-track.exe" --help | tr -d '\r') ||
  fail "ddz-track.exe --help from the unpacked folder failed"
grep -q -- '--live' <<<"$out" || fail "ddz-track.exe --help from the unpacked folder printed:"$'\n'"$out"

[ "$failed" -eq 0 ] && echo "the zip unpacks to the programs, readme and licence, and runs"
exit "$failed"
