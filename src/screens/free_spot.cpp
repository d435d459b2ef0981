#include "screens/free_spot.h"

#include <algorithm>
#include <vector>

namespace ddz::screens {
namespace {

using platform::Point;
using platform::Rect;

Rect At(Point p, platform::Size size) {
  return {p.x, p.y, p.x + size.width, p.y + size.height};
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Clear(const Rect& r, std::span<const Rect> taken, int gap) {
  return std::none_of(taken.begin(), taken.end(), [&](const Rect& t) {
    return Overlap(r, {t.left - gap, t.top - gap, t.right + gap, t.bottom + gap});
  });
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::optional<Point> FreeSpot(Point wanted, platform::Size size, const Rect& area,
                              std::span<const Rect> taken, int gap) {
  const auto fits = [&](Point p) {
    const Rect r = At(p, size);
    return Within(r, area) && Clear(r, taken, gap);
  };
  if (fits(wanted)) return wanted;
  std::vector<int> xs{area.left, wanted.x};
  std::vector<int> ys{area.top, wanted.y};
  for (const Rect& t : taken) {
    xs.push_back(t.right + gap);
    ys.push_back(t.bottom + gap);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (const int y : ys) {
    for (const int x : xs) {
      if (fits({x, y})) return Point{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace ddz::screens
