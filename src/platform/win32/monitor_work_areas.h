// The monitors of a Windows desktop less their task bars, as the game window is placed on them.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace ddz::platform::win32 {

// Each monitor's work area (MONITORINFO rcWork) in the desktop's pixels, the primary first.
// Empty when the system lists none.
std::vector<Rect> MonitorWorkAreas();

}  // namespace ddz::platform::win32
