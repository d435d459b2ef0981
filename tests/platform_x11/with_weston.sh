#!/usr/bin/env bash
# Runs a command inside a private Wayland session: weston's headless backend with X programs on
# its rootless Xwayland, as a player's Wayland desktop runs the game client, and stops both
# afterwards whatever happens.
#   with_weston.sh [--size WxH] [--renderer pixman|none] -- command...
# (--renderer none draws nothing on the Wayland side, as weston's headless backend does unasked;
# pixman, the default here, keeps what it would show, for a screenshot through weston-screenshooter,
# which the session allows.)
# The command sees DISPLAY (Xwayland), WAYLAND_DISPLAY and XDG_RUNTIME_DIR (a folder of this run's
# own), XDG_SESSION_TYPE=wayland, and DDZ_X11_WM=weston (weston's own X window manager).
set -euo pipefail

size=1280x1024
renderer=pixman
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --renderer) renderer=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--size WxH] [--renderer pixman|none] -- command..." >&2; exit 2; }
for program in weston Xwayland xdpyinfo; do
  command -v "$program" >/dev/null || { echo "$program is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
renderer_args=()
case "$renderer" in
  pixman) renderer_args=(--use-pixman) ;;
  none) ;;
  *) echo "--renderer takes pixman or none" >&2; exit 2 ;;
esac

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "with_weston.sh: $*" >&2
  echo "--- weston.log:" >&2
  cat "$work/weston.log" >&2 2>/dev/null || true
  exit 1
}

# A Wayland session's runtime folder is the user's alone; weston refuses any other.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Weston binds Xwayland's socket itself and fails when the folder of X sockets is missing (a
# machine that never ran an X server).
if [ ! -d /tmp/.X11-unix ]; then
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix 2>/dev/null || true
fi

socket=wayland-ddz
# --idle-time=0: no screen lock nor blanking while a long test waits.
weston --backend=headless-backend.so ${renderer_args[@]+"${renderer_args[@]}"} --xwayland \
  --socket="$socket" --width="${size%x*}" --height="${size#*x}" --idle-time=0 --no-config \
  --debug --log="$work/weston.log" >"$work/weston.out" 2>&1 &
pids+=($!)

# Weston picks a free X display number itself and logs it once it listens there.
display=""
for _ in $(seq 200); do
  # (The log is missing until weston has opened it.)
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null |
    head -n1 || true)
  [ -n "$display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.05
done
[ -n "$display" ] || fail "weston did not start Xwayland's listening socket"
export DISPLAY="$display" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland DDZ_X11_WM=weston

# Weston starts Xwayland only when the first X client connects, and its window manager after
# that: connect once, then wait for the manager, so that the command's first window is managed.
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  kill -0 "${pids[0]}" 2>/dev/null || fail "weston ended"
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "Xwayland on $DISPLAY did not answer"
for _ in $(seq 100); do
  grep -q "created wm" "$work/weston.log" && break
  sleep 0.05
done
grep -q "created wm" "$work/weston.log" || fail "weston's X window manager did not start"
# Xwayland is weston's child and ends with it, but a killed weston leaves it behind.
xwayland_pid=$(sed -n 's/.*Spawned Xwayland server, pid \([0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
[ -n "$xwayland_pid" ] && pids+=("$xwayland_pid")

status=0
"$@" || status=$?
exit "$status"
