// Moving another program's top-level window so that it lands where asked in the desktop's
// pixels, also where the system takes the coordinates in that window's own dpi.
#pragma once

#include <windows.h>

namespace ddz::platform::win32 {

// Puts the window's outer top-left corner at (x, y), keeps its size and keeps it above other
// windows (HWND_TOPMOST). Wine takes the coordinates of a move from a dpi aware program to a
// window that is not in that window's 96-dpi units, scaling them down by the desktop's scale,
// while GetWindowRect answers unscaled: a window found at the scaled-down corner after the move
// is moved again with the corner scaled up, so it lands where asked. Windows itself moves it
// right the first time, and nothing more is done.
void MoveAndKeepOnTop(HWND window, int x, int y);

}  // namespace ddz::platform::win32
