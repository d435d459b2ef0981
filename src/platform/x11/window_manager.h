// Whether an EWMH window manager runs, and which of its requests the backend may rely on.
#pragma once

#include <functional>

#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

struct WindowManager {
  bool present = false;
  bool client_list = false;  // _NET_CLIENT_LIST
  bool move_window = false;  // _NET_MOVERESIZE_WINDOW
  bool state_above = false;  // _NET_WM_STATE with _NET_WM_STATE_ABOVE
};

// Asks the server now: a window manager that has gone leaves its root properties behind, so the
// check window it named must still exist and name itself. `on_check_window`, when given, learns
// the check window the root names before it is asked, so that a watch on it misses no ending.
WindowManager DetectWindowManager(
    X11Connection& connection, const std::function<void(xcb_window_t)>& on_check_window = nullptr);

}  // namespace ddz::platform::x11
