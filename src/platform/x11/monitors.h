// The monitors of the X screen, each less what the window manager keeps for its panels: where a
// window of another program must lie for the player to see it.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

// RandR's active monitors (the primary first), each cut down to the window manager's work area
// of the current desktop (_NET_WORKAREA) where it crosses it. A server without RandR 1.5, or one
// that lists no monitor, is one monitor the size of the screen. Empty once the connection is lost.
std::vector<Rect> MonitorWorkAreas(X11Connection& connection);

}  // namespace ddz::platform::x11
