# Sourced by the pointer benchmarks: puts the real pointer in one of the states whose cost they
# compare, on the counter's main window (VexoMain) at scale 1.
#   away     off every window of the counter, moved there in one jump
#   resting  moved onto the main window's plain body, then still
#   dragged  the main window dragged by its body, and the pointer then jumped off it: the drag
#            ends with the pointer off the window, no move over the window after it
# pointer_to STATE, then the stretch is measured.

# The main window's top-left corner on the screen: sets win_x and win_y.
main_window_corner() {
  local geometry
  geometry=$(xdotool search --onlyvisible --name '^VexoMain$' getwindowgeometry --shell)
  win_x=$(awk -F= '/^X=/ { print $2; exit }' <<<"$geometry")
  win_y=$(awk -F= '/^Y=/ { print $2; exit }' <<<"$geometry")
}

# Far from the counter's windows, which start at the screen's top-left quarter.
pointer_away() {
  local width height
  read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
  xdotool mousemove $((width - 5)) $((height - 5))
}

pointer_to() {
  main_window_corner
  # A point of the body with no button, card, digit or light under it.
  local x=$((win_x + 150)) y=$((win_y + 300))
  case $1 in
    away) pointer_away ;;
    resting)
      xdotool mousemove $((x - 20)) "$y"
      sleep 0.1
      xdotool mousemove "$x" "$y"
      ;;
    dragged)
      xdotool mousemove "$x" "$y"
      sleep 0.3
      xdotool mousedown 1
      sleep 0.3
      for _ in 1 2 3 4 5; do
        xdotool mousemove_relative -- 8 4
        sleep 0.05
      done
      xdotool mouseup 1
      sleep 0.3
      pointer_away
      ;;
  esac
  sleep 1  # the hover ticks of the move, and a rest that follows them
}

# The states in the order each round takes them.
pointer_states="away resting dragged"
