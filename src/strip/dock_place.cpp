#include "strip/dock_place.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

#include "screens/fit_place.h"
#include "screens/free_spot.h"

namespace ddz::strip {
namespace {

// The spot on the line at `y` nearest to `x` where the strip lies `gap` clear of every one of
// `others`, on `area` when there is one, and beside the game window: sharing some of its width.
// A window over the game window (the game window itself among them) is no obstacle along its
// edge.
std::optional<int> ClearAlongEdge(int x, int y, platform::Size size, int gap,
                                  const platform::Rect& game, const platform::Rect* area,
                                  std::span<const platform::Rect> all_others) {
  std::vector<platform::Rect> others;
  std::copy_if(all_others.begin(), all_others.end(), std::back_inserter(others),
               [&](const platform::Rect& o) { return !screens::Overlap(o, game); });
  std::vector<int> spots{x};
  for (const platform::Rect& o : others) {
    spots.push_back(o.right + gap);
    spots.push_back(o.left - gap - size.width);
  }
  const auto usable = [&](int left) {
    if (area != nullptr && (left < area->left || left + size.width > area->right)) return false;
    if (left >= game.right || left + size.width <= game.left) return false;
    const platform::Rect kept{left - gap, y - gap, left + size.width + gap, y + size.height + gap};
    return std::none_of(others.begin(), others.end(),
                        [&](const platform::Rect& o) { return screens::Overlap(kept, o); });
  };
  std::optional<int> best;
  for (const int left : spots) {
    if (usable(left) && (!best || std::abs(left - x) < std::abs(*best - x))) best = left;
  }
  return best;
}

}  // namespace

platform::Point DockedPlace(const platform::Rect& game, platform::Size size, int gap,
                            std::span<const platform::Rect> work_areas,
                            std::span<const platform::Rect> others) {
  int x = game.left + (game.width() - size.width) / 2;
  const int below = game.bottom + gap;
  const int above = game.top - gap - size.height;
  if (work_areas.empty()) {
    return {ClearAlongEdge(x, below, size, gap, game, nullptr, others).value_or(x), below};
  }
  const platform::Rect& area = screens::NearestArea(game, work_areas);
  if (area.width() >= size.width) x = std::clamp(x, area.left, area.right - size.width);
  const int room_below = area.bottom - below;
  const int room_above = above + size.height - area.top;
  std::vector<int> edges;
  if (room_below >= size.height) edges.push_back(below);
  if (room_above >= size.height) edges.push_back(above);
  for (const int y : edges) {
    if (const std::optional<int> clear = ClearAlongEdge(x, y, size, gap, game, &area, others)) {
      return {*clear, y};
    }
  }
  if (!edges.empty()) return {x, edges.front()};
  return {x, room_below >= room_above ? below : above};
}

}  // namespace ddz::strip
