/*
 * Converts points and rectangles between device pixels and 96-dpi units, one monitor at a time.
 * Distances are scaled from the monitor's top-left corner, which is the same in both systems, so a
 * point must be converted back with the same monitor.
 */
#include "ui/win32/monitor_units.h"

#include <cmath>
#include <limits>

#include "ui/raster/device_scale.h"

namespace ddz::ui {
namespace {

int Scaled(int distance, int from_dpi, int to_dpi) {
  return static_cast<int>(std::lround(static_cast<double>(distance) * to_dpi / from_dpi));
}

// How far `p` lies outside `r` (0 inside), for finding the nearest monitor.
long long DistanceOutside(scene::Point p, const scene::Rect& r) {
  // Right and bottom edges are exclusive: a point at x == right is already 1 outside.
  const long long dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
  const long long dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
  return dx * dx + dy * dy;
}

}  // namespace

scene::Rect LogicalArea(const MonitorArea& m) {
  return {m.device.left, m.device.top,
          m.device.left + Scaled(m.device.width(), m.dpi, raster::kBaseDpi),
          m.device.top + Scaled(m.device.height(), m.dpi, raster::kBaseDpi)};
}

scene::Point LogicalOf(scene::Point device, const MonitorArea& m) {
  return {m.device.left + Scaled(device.x - m.device.left, m.dpi, raster::kBaseDpi),
          m.device.top + Scaled(device.y - m.device.top, m.dpi, raster::kBaseDpi)};
}

scene::Point DeviceOf(scene::Point logical, const MonitorArea& m) {
  return {m.device.left + Scaled(logical.x - m.device.left, raster::kBaseDpi, m.dpi),
          m.device.top + Scaled(logical.y - m.device.top, raster::kBaseDpi, m.dpi)};
}

const MonitorArea& MonitorAt(scene::Point logical, std::span<const MonitorArea> monitors) {
  const MonitorArea* nearest = &monitors.front();
  long long best = std::numeric_limits<long long>::max();
  for (const MonitorArea& m : monitors) {
    const long long d = DistanceOutside(logical, LogicalArea(m));
    if (d == 0) return m;
    // Scaled areas can leave gaps between monitors: 2880 device pixels at 144 dpi span only 1920
    // units. A point in a gap takes the nearest area, and on a tie the earlier monitor stays.
    if (d < best) {
      best = d;
      nearest = &m;
    }
  }
  return *nearest;
}

}  // namespace ddz::ui
