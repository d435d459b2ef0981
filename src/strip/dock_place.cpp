#include "strip/dock_place.h"

#include <algorithm>

#include "screens/fit_place.h"

namespace ddz::strip {

platform::Point DockedPlace(const platform::Rect& game, platform::Size size, int gap,
                            std::span<const platform::Rect> work_areas) {
  int x = game.left + (game.width() - size.width) / 2;
  const int below = game.bottom + gap;
  const int above = game.top - gap - size.height;
  if (work_areas.empty()) return {x, below};
  const platform::Rect& area = screens::NearestArea(game, work_areas);
  if (area.width() >= size.width) x = std::clamp(x, area.left, area.right - size.width);
  const int room_below = area.bottom - below;
  const int room_above = above + size.height - area.top;
  if (room_below >= size.height) return {x, below};
  if (room_above >= size.height) return {x, above};
  return {x, room_below >= room_above ? below : above};
}

}  // namespace ddz::strip
