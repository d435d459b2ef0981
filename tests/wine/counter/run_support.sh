# Sourced by the Wine counter scripts once they have set wine_run and dpi: a work folder, the
# programs they start (kept in pids, stopped and waited for at exit with the prefix's LogPixels
# taken away), fail() that marks the run failed, scaled() and logical() between the windows'
# pixels and the device's at this dpi, and waiting for, finding and clicking windows.
work=$(mktemp -d)
pids=()
key='HKCU\Control Panel\Desktop'
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  # The programs are not this shell's children: gone only once they no longer answer, so that
  # no window of theirs is left for the next test in the prefix to find (a Windows program
  # killed under Wine takes a second or two to go).
  for _ in $(seq 100); do
    local alive=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ "$alive" -eq 0 ] && break
    sleep 0.1
  done
  "$wine_run" reg delete "$key" /v LogPixels /f >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# A length in the windows' own pixels, scaled to this dpi and rounded.
scaled() { echo $(( ($1 * dpi * 2 + 96) / (96 * 2) )); }

# A length in device pixels back in the windows' own pixels, rounded.
logical() { echo $(( ($1 * 96 * 2 + dpi) / (dpi * 2) )); }

# Waits until `command...` succeeds, for up to N tenths of a second.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# The shown windows of a caption; the top-left corner "X,Y" of the first on the screen. xdotool
# walks the window tree and dies at a window destroyed during the walk (Wine makes and drops
# windows of its own as a program starts or ends), printing nothing: such a walk is made again.
visible() {
  local status
  for _ in $(seq 20); do
    status=0
    xdotool search --onlyvisible --name "^$1\$" 2>"$work/xdotool.err" || status=$?
    grep -q BadWindow "$work/xdotool.err" || return "$status"
    sleep 0.05
  done
  return 1
}
corner() {
  xwininfo -id "$(visible "$1" | head -n1)" |
    awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x "," y}'
}

# A press and release at a window's point (100% units), after a hover tick has seen it there,
# held long enough for a tick of a counter busy following the deal to see the press.
click() {
  local at
  at=$(corner "$1")
  xdotool mousemove $(( ${at%,*} + $(scaled "$2") )) $(( ${at#*,} + $(scaled "$3") ))
  sleep 0.6
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
}
