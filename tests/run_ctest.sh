#!/usr/bin/env bash
# Runs a build's tests in two rounds: first all but those labelled `realtime`, JOBS at a time;
# then the `realtime` ones (a counter following a live deal on a private display), which must
# not be starved of the processor by other tests, REALTIME_JOBS at a time beside each other only.
# Both rounds always run; the status is the first failing round's.
#   run_ctest.sh BUILD_DIR JOBS [REALTIME_JOBS]
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR JOBS [REALTIME_JOBS]" >&2; exit 2; }
build=$1 jobs=$2 realtime_jobs=${3:-$2}

ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE realtime
others=$?
ctest --test-dir "$build" --output-on-failure -j "$realtime_jobs" -L realtime
realtime=$?
[ "$others" -ne 0 ] && exit "$others"
exit "$realtime"
