#!/usr/bin/env bash
# What `make test` runs once the Linux build is made: its tests, then the sanitizer build's, then
# the Windows build's under Wine. The tests that follow live deals (the `realtime` round) leave the
# processor mostly idle, so the next build compiles while they run, at idle priority (SCHED_IDLE):
# it gets only the time no test wants. The other tests keep the processor busy, and run alone.
# A build's output is shown when it ends. Both rounds of a build's tests always run; a failed
# round or build stops the run there.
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
  local build_status=0
  wait "$builder" || build_status=$?
  builder=
  echo "==== make $target (built at idle priority while the live tests above ran) ===="
  cat "$logs/$target.log"
  if [ "$build_status" -ne 0 ]; then
    echo "make $target failed with status $build_status" >&2
    exit "$build_status"
  fi
}

# run_tests TARGET ROUND: one round of a build's tests; the first failure's status is kept.
status=0
run_tests() {
  local round_status=0
  make --no-print-directory "$1" TEST_ROUND="$2" || round_status=$?
  [ "$status" -ne 0 ] || status=$round_status
}
stop_if_failed() {
  [ "$status" -eq 0 ] || exit "$status"
}

run_tests run-tests-plain others
start_build build-san
run_tests run-tests-plain realtime
stop_if_failed
finish_build
run_tests run-tests-san others
start_build windows
run_tests run-tests-san realtime
stop_if_failed
finish_build
make --no-print-directory run-tests-windows
