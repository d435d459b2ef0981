// Window positions in the logic's own units on a desktop of monitors with different scales. The
// logic keeps and saves positions at 100% (its zones, its settings records); the screen is in
// device pixels. Each monitor keeps its top-left corner and divides distances from it by its
// scale, so a point converts to the device and back to where it was, on any monitor.
// Plain geometry, no Windows header: checked on any build.
#pragma once

#include <span>

#include "scene/picture_id.h"

namespace ddz::ui {

struct MonitorArea {
  scene::Rect device;  // the monitor's rectangle on the desktop, in device pixels
  int dpi = 96;
};

// The monitor's rectangle in the logic's units.
scene::Rect LogicalArea(const MonitorArea& monitor);

scene::Point LogicalOf(scene::Point device, const MonitorArea& monitor);
scene::Point DeviceOf(scene::Point logical, const MonitorArea& monitor);

// The monitor a logical point lies on: the first whose logical area holds it, else the one
// nearest to it; the first is the primary monitor. `monitors` must not be empty.
const MonitorArea& MonitorAt(scene::Point logical, std::span<const MonitorArea> monitors);

}  // namespace ddz::ui
