#!/bin/sh
# ddz-art-pack given an option where its output file goes prints its usage and writes nothing:
# once, `ddz-art-pack --help` left a 5 MB pack named "--help" in the working folder.
set -u
tool="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
for option in --help -h; do
  "$tool" "$option" 2>"$dir/err.txt"
  status=$?
  if [ "$status" -ne 2 ]; then
    echo "ddz-art-pack $option exited $status, not 2 (usage)"
    exit 1
  fi
  if ! grep -q '^usage: ddz-art-pack' "$dir/err.txt"; then
    echo "ddz-art-pack $option printed no usage"
    exit 1
  fi
  if [ -e "$dir/$option" ]; then
    echo "ddz-art-pack $option wrote a file named $option"
    exit 1
  fi
done
