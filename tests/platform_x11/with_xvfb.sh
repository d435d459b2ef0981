#!/usr/bin/env bash
# Runs a command on a private Xvfb display of its own, optionally with a window manager and a
# compositing manager, and stops them all afterwards whatever happens.
#   with_xvfb.sh [--depth 16|24] [--wm openbox] [--compositor picom|picom-glx] [--size WxH]
#                [--xvfb-arg ARG]... -- command...
# (--xvfb-arg passes ARG on to Xvfb, e.g. "--xvfb-arg -extension --xvfb-arg DAMAGE" for a server
# without that extension. --compositor picom composites with picom's xrender backend, picom-glx
# with its glx one, which Xvfb's software GL runs; either starts after the window manager.)
# The command sees DISPLAY, DDZ_XVFB_PID (the server's process, for a test that ends it), DDZ_X11_WM set to the window manager's name and DDZ_X11_COMPOSITOR to
# the compositor's (each empty for none).
set -euo pipefail

depth=24
size=1280x1024
wm=""
compositor=""
xvfb_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --depth) depth=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --wm) wm=$2; shift 2 ;;
    --compositor) compositor=$2; shift 2 ;;
    --xvfb-arg) xvfb_args+=("$2"); shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || {
  echo "usage: $0 [--depth N] [--size WxH] [--wm NAME] [--compositor picom|picom-glx] -- command..." >&2
  exit 2
}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 1; }
if [ -n "$wm" ]; then
  command -v "$wm" >/dev/null || { echo "$wm is not installed (scripts/install-deps.sh)" >&2; exit 1; }
fi

compositor_args=()
case "$compositor" in
  "") ;;
  picom) compositor_args=(--backend xrender) ;;
  picom-glx) compositor_args=(--backend glx) ;;
  *) echo "--compositor takes picom or picom-glx" >&2; exit 2 ;;
esac
if [ -n "$compositor" ]; then
  command -v picom >/dev/null || { echo "picom is not installed (scripts/install-deps.sh)" >&2; exit 1; }
fi

work=$(mktemp -d)
pids=()
cleanup() {
  # The compositor runs detached: its process is known by the file it wrote.
  if [ -s "$work/picom.pid" ]; then kill "$(cat "$work/picom.pid")" 2>/dev/null || true; fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp -noreset ${xvfb_args[@]+"${xvfb_args[@]}"} \
  3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
  grep -q . "$work/display" 2>/dev/null && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.05
done
display=$(head -n1 "$work/display" 2>/dev/null || true)
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"
export DDZ_XVFB_PID="${pids[0]}"

export DDZ_X11_WM="$wm"
if [ -n "$wm" ]; then
  # The tests wait for the manager to announce itself before they start.
  "$wm" >"$work/wm.log" 2>&1 &
  pids+=($!)
fi

export DDZ_X11_COMPOSITOR="$compositor"
if [ -n "$compositor" ]; then
  # -b returns once picom holds the screen's compositing selection, so the command starts on a
  # composited screen; no settings file of the user's is read.
  picom -b "${compositor_args[@]}" --config /dev/null --write-pid-path "$work/picom.pid" \
    --log-file "$work/picom.log" >"$work/picom.out" 2>&1 || {
    echo "picom did not start:" >&2
    cat "$work/picom.out" "$work/picom.log" >&2 2>/dev/null || true
    exit 1
  }
fi

status=0
"$@" || status=$?
exit "$status"
