#include "shell/onto_monitors.h"

#include <vector>

#include "screens/fit_place.h"

namespace ddz {
namespace {

scene::Rect At(scene::Point p, scene::Size size) {
  return {p.x, p.y, p.x + size.width, p.y + size.height};
}

}  // namespace

scene::Point OntoMonitors(scene::WindowHost& host, scene::Point place, scene::Size size,
                          int title_height) {
  return screens::FitPlace(At(place, size), title_height, host.WorkAreas());
}

scene::Point WhollyOnMonitor(scene::WindowHost& host, scene::Point place, scene::Size size) {
  const std::vector<scene::Rect> areas = host.WorkAreas();
  if (areas.empty()) return place;
  return screens::InsideArea(place, size, screens::NearestArea(At(place, size), areas));
}

}  // namespace ddz
