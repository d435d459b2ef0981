/*
 * Two ways to correct a window's place: one acts only when the title strip does not show, the
 * other whenever any part lies off the nearest monitor. Both return the place unchanged when the
 * host knows no monitors.
 */
#include "shell/onto_monitors.h"

#include <vector>

#include "screens/fit_place.h"
#include "screens/free_spot.h"

namespace ddz {
namespace {

scene::Rect At(scene::Point p, scene::Size size) {
  return {p.x, p.y, p.x + size.width, p.y + size.height};
}

std::vector<scene::Rect> Asked(const OtherWindows& others) {
  // Calling an empty std::function would throw, so no callback means no obstacles.
  return others ? others() : std::vector<scene::Rect>{};
}

}  // namespace

scene::Point OntoMonitors(scene::WindowHost& host, scene::Point place, scene::Size size,
                          int title_height, const OtherWindows& others) {
  const std::vector<scene::Rect> areas = host.WorkAreas();
  const scene::Rect window = At(place, size);
  if (areas.empty() || screens::ShowsTitleStrip(window, title_height, areas)) return place;
  return screens::FitPlaceClear(window, title_height, areas, Asked(others), kBroughtBackGap);
}

scene::Point WhollyOnMonitor(scene::WindowHost& host, scene::Point place, scene::Size size,
                             const OtherWindows& others) {
  const std::vector<scene::Rect> areas = host.WorkAreas();
  if (areas.empty()) return place;
  const scene::Rect& area = screens::NearestArea(At(place, size), areas);
  const scene::Point fitted = screens::InsideArea(place, size, area);
  // A window already wholly inside stays put even if it overlaps others; they are asked for only
  // after a move, and the fitted place stands when no free spot is found.
  if (fitted == place) return place;
  return screens::NearestFreeSpot(fitted, size, area, Asked(others), kBroughtBackGap)
      .value_or(fitted);
}

}  // namespace ddz
