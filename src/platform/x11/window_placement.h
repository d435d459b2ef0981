// Where a top-level window is on the screen and moving it there: the outer rectangle includes
// the window manager's frame, as the user sees the window.
#pragma once

#include <xcb/xcb.h>

#include <optional>

#include "platform/geometry.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

// The child of the root that holds `window`: its frame under a reparenting window manager, the
// window itself otherwise. Nothing when the window has gone.
std::optional<xcb_window_t> OuterWindow(X11Connection& connection, xcb_window_t window);

// The outer rectangle in root coordinates, borders included.
std::optional<Rect> OuterRect(X11Connection& connection, xcb_window_t window);

// The rectangle of a child of the root from its geometry, borders included.
Rect RectWithBorder(const xcb_get_geometry_reply_t& geometry);

// Puts the outer top-left corner at (x, y) and keeps the window above others: through the window
// manager when `wm` can do it, else by configuring and raising the outer window directly (which
// lasts until something else is raised).
void MoveAndRaise(X11Connection& connection, const WindowManager& wm, xcb_window_t window, int x,
                  int y);

}  // namespace ddz::platform::x11
