// A window's place checked against the monitors its host knows, as it loads and whenever the
// monitors change: a place kept from other monitors, or read from a damaged settings file, may lie
// off all of them. A window brought back lies over none of the others where its monitor has room.
#pragma once

#include <functional>
#include <vector>

#include "scene/window_host.h"

namespace ddz {

// How far a window brought back is kept from the others, in the host's units.
inline constexpr int kBroughtBackGap = 6;

// The windows one brought back must keep clear of; asked only when one must be brought back.
using OtherWindows = std::function<std::vector<scene::Rect>()>;

// `place` kept while the window's title strip (its top `title_height` rows) shows whole on the
// monitors, else the window brought wholly onto the nearest one, clear of `others`.
scene::Point OntoMonitors(scene::WindowHost& host, scene::Point place, scene::Size size,
                          int title_height, const OtherWindows& others = nullptr);

// `place` moved as little as it takes for the window to lie wholly on the monitor nearest to it,
// and then clear of `others`: for a window whose first place is the counter's own choice, made
// for a larger screen.
scene::Point WhollyOnMonitor(scene::WindowHost& host, scene::Point place, scene::Size size,
                             const OtherWindows& others = nullptr);

}  // namespace ddz
