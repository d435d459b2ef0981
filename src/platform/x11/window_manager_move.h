// A window moved by the window manager with the pointer, as from a press on its title bar
// (_NET_WM_MOVERESIZE), on the connection of the toolkit that owns the window: the toolkit's
// implicit grab of the press is that connection's to give up.
#pragma once

#include <xcb/xcb.h>

#include <optional>

namespace ddz::platform::x11 {

struct RootPoint {
  int x = 0;
  int y = 0;
};

// Where pixel (`x`, `y`) of `window` is on its root window, as the server has it now; nothing
// when the window is gone.
std::optional<RootPoint> RootPointOf(xcb_connection_t* connection, xcb_window_t window, int x,
                                     int y);

// Whether a window manager runs that moves windows on request.
bool WindowManagerMoves(xcb_connection_t* connection, xcb_window_t window);

inline constexpr int kLeftButton = 1;  // X's number of the button a drag holds

// Gives up the pointer and asks the window manager to move `window` while `button` (X's number)
// stays down, by the pointer's path from `anchor`, the root point where the press was: a drag
// whose request reaches the manager late still moves the window by the whole path from the
// press, and only by it.
void AskWindowManagerToMove(xcb_connection_t* connection, xcb_window_t window, RootPoint anchor,
                            int button);

// Calls off a move asked for whose button came up before the manager took the pointer: a manager
// would otherwise wait for a release that has been and gone.
void CancelWindowManagerMove(xcb_connection_t* connection, xcb_window_t window);

}  // namespace ddz::platform::x11
