#!/usr/bin/env bash
# A live ddz-counter says what went wrong, once, and goes on running:
#   counter_reports.sh no-damage COUNTER      on a display without DAMAGE (with_xvfb.sh gives it)
#   counter_reports.sh unwritable-settings COUNTER
#                                             with a settings folder below a regular file, which
#                                             no one can make, root included
# Checks the warning is in the log exactly once after a few seconds and after the close, that
# the counter's window showed, and that a stop signal closes it with status 0.
set -euo pipefail

case_name=$1
counter=$2
: "${DISPLAY:?run under tests/platform_x11/with_xvfb.sh}"

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  echo "--- log:" >&2
  cat "$log" >&2 2>/dev/null || echo "(no log file)" >&2
  echo "--- stderr:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

export XDG_STATE_HOME="$work/state"
export XDG_DATA_HOME="$work/data"
log="$XDG_STATE_HOME/ddz-counter/ddz-counter.log"
case "$case_name" in
  no-damage)
    # A writable folder of its own: the settings file goes beside the program.
    mkdir "$work/program"
    program_dir="$work/program"
    export XDG_CONFIG_HOME="$work/config"
    warning="the X server has no DAMAGE extension"
    ;;
  unwritable-settings)
    # An installed program keeps its settings in the user's configuration folder.
    mkdir "$work/bin"
    program_dir="$work/bin"
    echo "not a folder" >"$work/a-file"
    export XDG_CONFIG_HOME="$work/a-file/config"
    warning="the settings file $XDG_CONFIG_HOME/ddz-counter/DDZsetup.qrt cannot be written"
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
cp "$counter" "$program_dir/ddz-counter"

count_warnings() {
  if [ -f "$log" ]; then grep -cF -- "warning: $warning" "$log" || true; else echo 0; fi
}

QT_QPA_PLATFORM=xcb "$program_dir/ddz-counter" 2>"$work/stderr" &
pid=$!

# The counter's main window shows, whatever went wrong.
shown=""
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || fail "the counter ended early"
  if xdotool search --name '^VexoMain$' >/dev/null 2>&1; then shown=yes; break; fi
  sleep 0.1
done
[ -n "$shown" ] || fail "the counter's window did not show"

# Some seconds of ticks and searches: a condition met on each must still be said once.
sleep 4
kill -0 "$pid" 2>/dev/null || fail "the counter ended while running"
n=$(count_warnings)
[ "$n" = 1 ] || fail "the warning was written $n times while running, not once"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the counter ended with status $status after SIGTERM"
# Closing writes the window positions again: still the one warning.
n=$(count_warnings)
[ "$n" = 1 ] || fail "the warning was written $n times by the end, not once"
echo "ok ($case_name): warned once, showed its window, closed cleanly"
