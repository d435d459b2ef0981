#!/usr/bin/env bash
# Runs a build's tests in two rounds: first all but those labelled `realtime`, JOBS at a time;
# then the `realtime` ones (a counter following a live deal on a private display), which must
# not be starved of the processor by other tests, REALTIME_JOBS at a time beside each other only.
# Both rounds always run; the status is the first failing round's. ROUND `others` or `realtime`
# runs only that one.
#   run_ctest.sh BUILD_DIR JOBS [REALTIME_JOBS [ROUND]]
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR JOBS [REALTIME_JOBS [others|realtime|both]]" >&2; exit 2; }
build=$1 jobs=$2 realtime_jobs=${3:-$2} round=${4:-both}
case $round in
  others | realtime | both) ;;
  *) echo "$0: no round named $round" >&2; exit 2 ;;
esac

others=0
if [ "$round" != realtime ]; then
  ctest --test-dir "$build" --output-on-failure -j "$jobs" -LE realtime
  others=$?
fi
realtime=0
if [ "$round" != others ]; then
  ctest --test-dir "$build" --output-on-failure -j "$realtime_jobs" -L realtime
  realtime=$?
fi
[ "$others" -ne 0 ] && exit "$others"
exit "$realtime"
