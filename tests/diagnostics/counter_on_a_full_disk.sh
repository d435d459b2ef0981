#!/usr/bin/env bash
# A live ddz-counter whose journal and log are on a full disk follows a whole deal beside
# ddz-table: the journal keeps no torn line, the log's lines reach standard error, and the deal
# that could not be written is not in the record; the counter goes on and closes cleanly.
#   counter_on_a_full_disk.sh COUNTER TABLE   (under tests/platform_x11/with_xvfb.sh)
# The full disk is a small tmpfs, so the test needs root; without it, it is skipped (status 77).
set -euo pipefail

counter=$1
table=$2
: "${DISPLAY:?run under tests/platform_x11/with_xvfb.sh}"

work=$(mktemp -d)
pids=()
mounted=""
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  if [ -n "$mounted" ]; then umount "$work/disk" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- stderr:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

mkdir "$work/disk"
if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=256k tmpfs "$work/disk" 2>/dev/null; then
  echo "skipped: a small tmpfs can only be mounted by root"
  exit 77
fi
mounted=yes
export XDG_STATE_HOME="$work/disk/state" XDG_DATA_HOME="$work/disk/data"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_STATE_HOME/ddz-counter" "$XDG_DATA_HOME/ddz-counter/journal"
# Filled to the last block: the files open, their writes fail.
dd if=/dev/zero of="$work/disk/filler" bs=4k 2>/dev/null || true
mkdir "$work/program"
cp "$counter" "$work/program/ddz-counter"

"$work/program/ddz-counter" 2>"$work/stderr" &
counter_pid=$!
pids+=("$counter_pid")
"$table" --seed 7 --deals 1 --speed 4 >/dev/null 2>&1 || fail "the stand-in failed"
sleep 2
kill -0 "$counter_pid" 2>/dev/null || fail "the counter ended while running"

kill -TERM "$counter_pid"
status=0
wait "$counter_pid" || status=$?
[ "$status" = 0 ] || fail "the counter ended with status $status after SIGTERM"

grep -qF "the log $XDG_STATE_HOME/ddz-counter/ddz-counter.log cannot be written" "$work/stderr" ||
  fail "standard error does not say the log cannot be written"
grep -qF "the journal $XDG_DATA_HOME/ddz-counter/journal/" "$work/stderr" ||
  fail "standard error does not carry the journal's warning, which the log could not"
for f in "$XDG_DATA_HOME"/ddz-counter/journal/*.jsonl; do
  [ -e "$f" ] || continue
  [ ! -s "$f" ] || fail "the journal $f holds $(wc -c <"$f") bytes of a deal that could not be written"
done
echo "ok: nothing torn, the log's lines on standard error, status 0"
