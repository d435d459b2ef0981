#!/usr/bin/env bash
# What `make test` runs once the Linux build is made: its tests, then the sanitizer build's, then
# the Windows build's under Wine. The tests that follow live deals leave the processor mostly idle,
# so the next build compiles while the tests before it run, at idle priority (SCHED_IDLE): it gets
# only the time no test wants. Its output is shown when it ends; a failed build stops the run.
set -uo pipefail
cd "$(dirname "$0")/.."

logs=$(mktemp -d)
builder=
target=
cleanup() {
  # The build runs in a session of its own (setsid): its whole group goes with it.
  [ -n "$builder" ] && kill -- -"$builder" 2>/dev/null
  rm -rf "$logs"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# start_build TARGET: `make TARGET` in the background at idle priority.
start_build() {
  target=$1
  setsid chrt --idle 0 make --no-print-directory "$target" >"$logs/$target.log" 2>&1 &
  builder=$!
}

# finish_build: waits for the build started last and shows what it printed.
finish_build() {
  local status=0
  wait "$builder" || status=$?
  builder=
  echo "==== make $target (built at idle priority while the tests above ran) ===="
  cat "$logs/$target.log"
  if [ "$status" -ne 0 ]; then
    echo "make $target failed with status $status" >&2
    exit "$status"
  fi
}

# run_tests TARGET: the tests of a build already made; the run stops at the first that fails.
run_tests() {
  make --no-print-directory "$1" || exit
}

start_build build-san
run_tests run-tests-plain
finish_build
start_build windows
run_tests run-tests-san
finish_build
run_tests run-tests-windows
