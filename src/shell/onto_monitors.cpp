#include "shell/onto_monitors.h"

#include <vector>

#include "screens/fit_place.h"
#include "screens/free_spot.h"

namespace ddz {
namespace {

scene::Rect At(scene::Point p, scene::Size size) {
  return {p.x, p.y, p.x + size.width, p.y + size.height};
}

}  // namespace

scene::Point OntoMonitors(scene::WindowHost& host, scene::Point place, scene::Size size,
                          int title_height, std::span<const scene::Rect> others) {
  return screens::FitPlaceClear(At(place, size), title_height, host.WorkAreas(), others,
                                kBroughtBackGap);
}

scene::Point WhollyOnMonitor(scene::WindowHost& host, scene::Point place, scene::Size size,
                             std::span<const scene::Rect> others) {
  const std::vector<scene::Rect> areas = host.WorkAreas();
  if (areas.empty()) return place;
  const scene::Rect& area = screens::NearestArea(At(place, size), areas);
  const scene::Point fitted = screens::InsideArea(place, size, area);
  if (fitted == place) return place;
  return screens::NearestFreeSpot(fitted, size, area, others, kBroughtBackGap).value_or(fitted);
}

}  // namespace ddz
