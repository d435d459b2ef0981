/*
 * Searches for a window corner by trying a small grid of candidate x and y values taken from the
 * wanted place, the area's edges and the taken rectangles. Each candidate must pass Within and
 * Clear. FreeSpot returns the first that passes in sorted order, while NearestFreeSpot measures
 * them all and keeps the closest.
 */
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
    // Growing the taken rectangle by the gap turns a distance test into an overlap test. With a
    // right edge at 100 and a gap of 10, a window starting at 110 is clear and one at 109 is not.
    return Overlap(r, {t.left - gap, t.top - gap, t.right + gap, t.bottom + gap});
  });
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons let rectangles that merely touch count as apart; the candidates built
  // against a taken rectangle rely on this.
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
  // With y in the outer loop, a higher spot beats a lower one however far right it lies.
  for (const int y : ys) {
    for (const int x : xs) {
      if (fits({x, y})) return Point{x, y};
    }
  }
  return std::nullopt;
}

std::optional<Point> NearestFreeSpot(Point wanted, platform::Size size, const Rect& area,
                                     std::span<const Rect> taken, int gap) {
  // A nearest clear spot has each edge at the wanted one, at the area's, or against a taken
  // rectangle's far side.
  std::vector<int> xs{wanted.x, area.left, area.right - size.width};
  std::vector<int> ys{wanted.y, area.top, area.bottom - size.height};
  for (const Rect& t : taken) {
    xs.push_back(t.right + gap);
    // The window's own width is taken off so that its right edge meets the gap: for a left edge at
    // 300, gap 10 and width 200, x is 90 and the window ends at 290.
    xs.push_back(t.left - gap - size.width);
    ys.push_back(t.bottom + gap);
    ys.push_back(t.top - gap - size.height);
  }
  std::optional<Point> best;
  long long best_distance = 0;
  for (const int y : ys) {
    for (const int x : xs) {
      const Rect r = At({x, y}, size);
      if (!Within(r, area) || !Clear(r, taken, gap)) continue;
      const long long dx = x - wanted.x;
      const long long dy = y - wanted.y;
      const long long distance = dx * dx + dy * dy;
      // On equal distances the earlier candidate stays. The wanted corner is the first pair tried,
      // so when it is clear its distance of 0 cannot be beaten.
      if (!best || distance < best_distance) {
        best = Point{x, y};
        best_distance = distance;
      }
    }
  }
  return best;
}

}  // namespace ddz::screens
