/*
 * Decides whether a window's title strip is fully visible and, when it is not, computes a place
 * inside a work area. FitPlace and FitPlaceClear both ask ShowsTitleStrip first and return the old
 * corner if it passes; otherwise NearestArea picks the area and InsideArea clamps the corner to
 * it. FitPlaceClear then has NearestFreeSpot move that result off other windows. The functions
 * share no state.
 */
#include "screens/fit_place.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "screens/free_spot.h"

namespace ddz::screens {
namespace {

using platform::Point;
using platform::Rect;

// Inverted edges count as empty too, which is how Intersection reports two rectangles that do not
// meet.
bool Empty(const Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

long long Area(const Rect& r) {
  // Without the Empty test, two negative sides would multiply to a positive area. The cast comes
  // before the product so that it cannot overflow an int.
  return Empty(r) ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The squared distance between two rectangles that do not overlap; 0 when they touch or overlap.
long long GapSquared(const Rect& a, const Rect& b) {
  // At most one of the two differences is positive, on whichever side the gap lies. A gap of 30
  // across and 40 down gives 900 + 1600 = 2500; squares order the distances as well as roots
  // would.
  const long long dx = std::max(
      {0LL, static_cast<long long>(b.left) - a.right, static_cast<long long>(a.left) - b.right});
  const long long dy = std::max(
      {0LL, static_cast<long long>(b.top) - a.bottom, static_cast<long long>(a.top) - b.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

bool ShowsTitleStrip(const Rect& window, int title_height, std::span<const Rect> work_areas) {
  // A title height of 0 or less still tests one row, and one above the window's height tests the
  // whole window. The inner max keeps the upper bound from falling below 1, which std::clamp
  // requires.
  const Rect strip{window.left, window.top, window.right,
                   window.top + std::clamp(title_height, 1, std::max(1, window.height()))};
  if (Empty(strip)) return false;
  // The strip cut along every edge of the areas that crosses it: each cell lies wholly inside an
  // area or wholly outside all of them, so its corner tells.
  std::vector<int> xs{strip.left, strip.right};
  std::vector<int> ys{strip.top, strip.bottom};
  for (const Rect& a : work_areas) {
    // A strip from 100 to 300 over two areas that meet at 200 gets the cuts 100, 200, 300, so each
    // half may be shown by a different area.
    for (const int x : {a.left, a.right}) {
      if (x > strip.left && x < strip.right) xs.push_back(x);
    }
    for (const int y : {a.top, a.bottom}) {
      if (y > strip.top && y < strip.bottom) ys.push_back(y);
    }
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    // Two areas sharing an edge add the same cut twice; the cell between equal cuts has no pixels
    // to show.
    if (xs[i] == xs[i + 1]) continue;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      if (ys[j] == ys[j + 1]) continue;
      const bool shown = std::any_of(work_areas.begin(), work_areas.end(), [&](const Rect& a) {
        return a.Contains({xs[i], ys[j]});
      });
      if (!shown) return false;
    }
  }
  return true;
}

const Rect& NearestArea(const Rect& window, std::span<const Rect> work_areas) {
  const Rect* best = &work_areas.front();
  long long best_overlap = -1;
  long long best_gap = std::numeric_limits<long long>::max();
  for (const Rect& a : work_areas) {
    if (Empty(a)) continue;  // a monitor of no size takes no window
    const long long overlap = Area(Intersection(window, a));
    const long long gap = GapSquared(window, a);
    // The -1 makes the first area of any size win at once. After that more overlap wins, and the
    // gap decides only while nothing overlaps; strict comparisons keep the earlier of equals.
    if (best_overlap < 0 || overlap > best_overlap ||
        (overlap == 0 && best_overlap == 0 && gap < best_gap)) {
      best = &a;
      best_overlap = overlap;
      best_gap = gap;
    }
  }
  return *best;
}

Point InsideArea(Point place, platform::Size size, const Rect& area) {
  const auto fit = [](int at, int length, int low, int high) {
    // The outer max lets the low edge win. In an area from 0 to 1000, a window at 900 of length
    // 300 goes to 700, while one of length 1200 gets -200 from the min and then 0.
    return std::max(low, std::min(at, high - length));
  };
  return {fit(place.x, size.width, area.left, area.right),
          fit(place.y, size.height, area.top, area.bottom)};
}

Point FitPlace(const Rect& window, int title_height, std::span<const Rect> work_areas) {
  const Point place{window.left, window.top};
  if (work_areas.empty() || ShowsTitleStrip(window, title_height, work_areas)) return place;
  return InsideArea(place, {window.width(), window.height()}, NearestArea(window, work_areas));
}

Point FitPlaceClear(const Rect& window, int title_height, std::span<const Rect> work_areas,
                    std::span<const Rect> others, int gap) {
  const Point place{window.left, window.top};
  if (work_areas.empty() || ShowsTitleStrip(window, title_height, work_areas)) return place;
  const platform::Size size{window.width(), window.height()};
  const Rect& area = NearestArea(window, work_areas);
  const Point fitted = InsideArea(place, size, area);
  // With no clear spot in the area the window stays at the fitted place, over another window but
  // on the screen.
  return NearestFreeSpot(fitted, size, area, others, gap).value_or(fitted);
}

}  // namespace ddz::screens
