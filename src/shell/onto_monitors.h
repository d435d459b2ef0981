// A window's place checked against the monitors its host knows, as it loads and whenever the
// monitors change: a place kept from other monitors, or read from a damaged settings file, may lie
// off all of them.
#pragma once

#include "scene/window_host.h"

namespace ddz {

// `place` kept while the window's title strip (its top `title_height` rows) shows whole on the
// monitors, else the window brought wholly onto the nearest one.
scene::Point OntoMonitors(scene::WindowHost& host, scene::Point place, scene::Size size,
                          int title_height);

// `place` moved as little as it takes for the window to lie wholly on the monitor nearest to it:
// for a window whose first place is the counter's own choice, made for a larger screen.
scene::Point WhollyOnMonitor(scene::WindowHost& host, scene::Point place, scene::Size size);

}  // namespace ddz
