# Sourced by the counter's live benchmarks: starting ddz-counter from a fresh copy of its own,
# stopping it, and what the system accounts to a process. Needs $build set; begin_bench_run
# sets $work.
bench_counter_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A run's start: a work folder of its own, removed at the end with the counter and the stand-in
# (counter_pid, table) stopped; then waits until the window manager frames new windows.
begin_bench_run() {
  work=$(mktemp -d)
  counter_pid=""
  table=""
  trap end_bench_run EXIT
  "$build/bench/counter/ddz_wait_for_wm" || { echo "the window manager is not ready" >&2; exit 1; }
}
end_bench_run() {
  for pid in $counter_pid $table; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# Starts a copy of ddz-counter in a fresh folder under $work, so that its settings file is its
# own (and its journal of deals and its log, under its own data and state folders), and waits
# until its main window is on the screen. Arguments go to the counter. Sets counter_pid and
# counter_dir. With counter_conf set, its lines are the copy's preferences (ddz-counter.conf).
start_counter() {
  counter_dir=$(mktemp -d "$work/counter.XXXX")
  cp "$build/apps/ddz-counter" "$counter_dir/"
  [ -z "${counter_conf:-}" ] || printf '%s\n' "$counter_conf" >"$counter_dir/ddz-counter.conf"
  XDG_DATA_HOME="$counter_dir/data" XDG_STATE_HOME="$counter_dir/state" \
    "$counter_dir/ddz-counter" "$@" >>"$work/counter.log" 2>&1 &
  counter_pid=$!
  if ! timeout 10 xdotool search --sync --onlyvisible --name '^VexoMain$' >/dev/null 2>&1; then
    echo "ddz-counter showed no main window" >&2
    cat "$work/counter.log" >&2
    return 1
  fi
}

# Asks the counter to close as a logout would, and waits for it.
stop_counter() {
  kill -TERM "$counter_pid"
  local status=0
  wait "$counter_pid" || status=$?
  [ "$status" -eq 0 ] || echo "ddz-counter ended with status $status" >&2
}

# The X server of $DISPLAY: the Xvfb holding the socket that listens for the display.
x_server_pid() {
  local number=${DISPLAY#:}
  number=${number%%.*}
  local inode process
  inode=$(awk -v path="/tmp/.X11-unix/X$number" '$8 == path { print $7; exit }' /proc/net/unix)
  if [ -n "$inode" ]; then
    for process in /proc/[0-9]*; do
      [ "$(cat "$process/comm" 2>/dev/null)" = Xvfb ] || continue
      if ls -l "$process/fd" 2>/dev/null | grep -qF "socket:[$inode]"; then
        echo "${process#/proc/}"
        return
      fi
    done
  fi
  echo "no Xvfb found listening for $DISPLAY" >&2
  return 1
}

# Processor time of every thread of a process so far, in nanoseconds (the scheduler's own
# account, finer than the 10 ms clock ticks of /proc/PID/stat). Printed as a float: mawk's %d
# stops at 2^31 - 1, about 2.1 s, which a server's time passes within a run.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

# A fingerprint of the counter's board as the screen shows it: counts, known cards, board cards
# and lights, not the tips banner, which moves by itself while no deal is followed. "none" while
# there is no main window.
board_digest() {
  "$build/bench/counter/ddz_window_digest" VexoMain 0 25 161 550 2>/dev/null || echo none
}

# Stretches of time and what processes did in them (needs $work): "mark start|end NAME [PID...]"
# records the clock and each process's processor time under NAME.
now() { date +%s.%N; }
mark() {
  local edge=$1 name=$2
  shift 2
  echo "$(now)" >"$work/$name.$edge.time"
  local i=0
  for pid in "$@"; do
    cpu_ns "$pid" >"$work/$name.$edge.$i"
    i=$((i + 1))
  done
}
# The share of process number I (0 the first given to mark) over stretch NAME.
share() {
  local name=$1 i=$2
  awk -v t0="$(cat "$work/$name.start.time")" -v t1="$(cat "$work/$name.end.time")" \
      -v c0="$(cat "$work/$name.start.$i")" -v c1="$(cat "$work/$name.end.$i")" \
      'BEGIN { printf "%.3f", 100 * (c1 - c0) / 1e9 / (t1 - t0) }'
}
seconds() {
  awk -v t0="$(cat "$work/$1.start.time")" -v t1="$(cat "$work/$1.end.time")" \
      'BEGIN { printf "%.1f", t1 - t0 }'
}

# Prints "exact" when a ddz-track --json report (file $2) holds the deals of the stand-in's
# truth (file $1), times left out and a deal with a warning counted as a misread; else "MISREAD".
report_matches_truth() {
  if jq -e --slurpfile truth "$1" \
      '(.deals | map(select(.warnings == []) | del(.start_ms, .end_ms, .warnings))) == ($truth[0].deals)' \
      "$2" >/dev/null; then
    echo exact
  else
    echo MISREAD
  fi
}

# Prints "exact" when a ddz-counter journal (folder $2) holds the deals of the stand-in's truth
# (file $1), times left out and a deal with a warning counted as a misread; else "MISREAD".
journal_matches_truth() {
  if "$bench_counter_dir/journal_matches_truth.py" "$1" "$2" >/dev/null; then
    echo exact
  else
    echo MISREAD
  fi
}

# The rounds of a side-by-side run, ROUNDS of them: for each state (waiting, following) a
# stretch with no program, one with the tracker and one with the counter, then a row each for
# the tracker and the counter. Calls the script's own `stretch STATE PROGRAM` and
# `row ROUND STATE PROGRAM`.
run_rounds() {
  local round state program
  for round in $(seq "$1"); do
    for state in waiting following; do
      for program in none tracker counter; do stretch "$state" "$program"; done
      for program in tracker counter; do row "$round" "$state" "$program"; done
    done
  done
}
