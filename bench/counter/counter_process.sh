# Sourced by the counter's live benchmarks: starting ddz-counter from a fresh copy of its own,
# stopping it, and what the system accounts to a process. Needs $build and $work set.

# Starts a copy of ddz-counter in a fresh folder under $work, so that its settings file is its
# own, and waits until its main window is on the screen. Sets counter_pid and counter_dir.
start_counter() {
  counter_dir=$(mktemp -d "$work/counter.XXXX")
  cp "$build/apps/ddz-counter" "$counter_dir/"
  "$counter_dir/ddz-counter" >>"$work/counter.log" 2>&1 &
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

# User plus system time of a running process so far, in clock ticks.
cpu_ticks() {
  # The process name, field 2, may hold spaces: count the fields after its closing bracket.
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# A fingerprint of the counter's board as the screen shows it: counts, known cards, board cards
# and lights, not the tips banner, which moves by itself while no deal is followed. "none" while
# there is no main window.
board_digest() {
  "$build/bench/counter/ddz_window_digest" VexoMain 0 25 161 550 2>/dev/null || echo none
}
