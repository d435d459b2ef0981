// Windows brought onto the monitors present: places kept from other monitors, read from a damaged
// settings file, or larger than the screen; and free spots for first places.
#include "screens/fit_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "screens/free_spot.h"

namespace ddz::screens {
namespace {

using platform::Point;
using platform::Rect;
using platform::Size;

Rect At(Point p, Size s) {
  return {p.x, p.y, p.x + s.width, p.y + s.height};
}

// The main window's size and title strip, the largest of the counter's windows.
constexpr Size kMain{161, 634};
constexpr int kTitle = 20;

constexpr Rect kLeft{0, 0, 1920, 1080};
constexpr Rect kRight{1920, 0, 3840, 1080};
// A smaller monitor right of kLeft, its top level with kLeft's.
constexpr Rect kShortRight{1920, 0, 3200, 1024};

TEST(FitPlace, AWindowThatWouldNotShowItsTitleStripIsBroughtOntoTheNearestMonitor) {
  struct Case {
    const char* what;
    Point place;
    Size size;
    std::vector<Rect> areas;
    Point fitted;
  };
  const Case cases[] = {
      {"on the monitor that stayed", {100, 100}, kMain, {kLeft}, {100, 100}},
      {"on the right monitor, both there", {2500, 100}, kMain, {kLeft, kRight}, {2500, 100}},
      {"across two monitors side by side", {1850, 100}, kMain, {kLeft, kRight}, {1850, 100}},
      {"across two monitors one above the other",
       {100, 1070},
       kMain,
       {kLeft, {0, 1080, 1920, 2160}},
       {100, 1070}},
      // The right monitor's place clamped to the twips a record holds (32767 = 2184 pixels).
      {"off to the right after the right monitor went away", {2184, 8}, kMain, {kLeft}, {1759, 8}},
      {"a sliver at the right edge", {1904, 8}, kMain, {kLeft}, {1759, 8}},
      {"title strip partly above the top", {300, -5}, kMain, {kLeft}, {300, 0}},
      {"left of the left edge", {-50, 100}, kMain, {kLeft}, {0, 100}},
      {"above and left, as random bytes give", {-414, -74}, kMain, {kLeft}, {0, 0}},
      {"far below and left, as random bytes give", {-2184, 2184}, kMain, {kLeft}, {0, 446}},
      {"under a panel at the top", {100, 10}, kMain, {{0, 32, 1920, 1080}}, {100, 32}},
      // Below the short monitor's foot but level with the tall one: the short one is nearer.
      {"below the shorter of two monitors of different heights",
       {2000, 1040},
       kMain,
       {kLeft, kShortRight},
       {2000, 390}},
      {"title strip from the taller monitor onto the shorter one's foot",
       {1800, 1030},
       {300, 634},
       {kLeft, kShortRight},
       {1620, 446}},
      {"taller than the monitor, title strip off it",
       {100, 600},
       kMain,
       {{0, 0, 960, 540}},
       {100, 0}},
      {"taller than the monitor, title strip on it",
       {100, 300},
       kMain,
       {{0, 0, 960, 540}},
       {100, 300}},
      {"wider than the monitor, off its left", {-200, 10}, {1100, 83}, {{0, 0, 960, 540}}, {0, 10}},
      {"no monitor known", {5000, -30}, kMain, {}, {5000, -30}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPlace(At(c.place, c.size), kTitle, c.areas), c.fitted) << c.what;
  }
}

TEST(FitPlace, AMonitorOfNoSizeTakesNoWindow) {
  const std::vector<Rect> areas{{0, 0, 0, 0}, kLeft};
  EXPECT_EQ(FitPlace(At({5000, 5000}, kMain), kTitle, areas), (Point{1759, 446}));
}

// The game window (kept above the others) brought back onto the one monitor left, with the
// counter's main window already at the monitor's right edge.
TEST(FitPlaceClear, AWindowBroughtBackMovesOnUntilItLiesOverNoneOfTheOthers) {
  constexpr Size kGame{1006, 629};
  const std::vector<Rect> main_at_the_edge{At({1759, 8}, kMain)};
  struct Case {
    const char* what;
    Point place;
    std::vector<Rect> others;
    Point fitted;
  };
  const Case cases[] = {
      {"nothing in the way", {2300, 8}, {}, {914, 8}},
      // Left of the main window, 6 pixels away.
      {"the main window in the way", {2300, 8}, main_at_the_edge, {747, 8}},
      {"no room beside the others: brought on all the same",
       {2300, 8},
       {At({0, 0}, {900, 1080}), At({1000, 0}, {920, 1080})},
       {914, 8}},
      {"title bar showing: left where it is, over the others too",
       {800, 8},
       main_at_the_edge,
       {800, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPlaceClear(At(c.place, kGame), 30, std::vector<Rect>{kLeft}, c.others, 6),
              c.fitted)
        << c.what;
  }
}

TEST(InsideArea, MovesAWindowAsLittleAsItTakesToLieInTheArea) {
  constexpr Rect kArea{0, 20, 1000, 700};
  constexpr Size kSize{300, 200};
  struct Case {
    const char* what;
    Point place;
    Rect area;
    Point fitted;
  };
  const Case cases[] = {
      {"inside", {100, 100}, kArea, {100, 100}},
      {"past the right edge", {900, 100}, kArea, {700, 100}},
      {"below the foot", {100, 650}, kArea, {100, 500}},
      {"above the top, left of the left edge", {-50, 0}, kArea, {0, 20}},
      {"far off, right and below", {5000, 5000}, kArea, {700, 500}},
      {"larger than the area", {50, 50}, Rect{0, 0, 200, 100}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsideArea(c.place, kSize, c.area), c.fitted) << c.what;
  }
}

TEST(FreeSpot, AWindowGoesWhereItIsWantedWhenThatIsClearElseToTheFirstClearSpot) {
  constexpr Rect kArea{0, 0, 1000, 700};
  constexpr Size kSize{300, 100};
  const std::vector<Rect> taken{{0, 0, 200, 600}, {206, 0, 800, 400}};
  struct Case {
    const char* what;
    Point wanted;
    Rect area;
    std::optional<Point> spot;
  };
  const Case cases[] = {
      {"clear where wanted", {300, 500}, kArea, Point{300, 500}},
      // Below the second window, right of the first, each 6 away.
      {"over a taken window", {0, 300}, kArea, Point{206, 406}},
      {"off the area's foot", {300, 650}, kArea, Point{206, 406}},
      {"too close to a taken window", {203, 500}, kArea, Point{206, 406}},
      {"no room anywhere", {300, 500}, Rect{0, 0, 800, 450}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FreeSpot(c.wanted, kSize, c.area, taken, 6), c.spot) << c.what;
  }
}

TEST(NearestFreeSpot, TheClearSpotNearestToTheWantedOne) {
  constexpr Rect kArea{0, 0, 1000, 700};
  constexpr Size kSize{100, 100};
  const std::vector<Rect> taken{{300, 300, 500, 500}};
  struct Case {
    const char* what;
    Point wanted;
    std::optional<Point> spot;
  };
  const Case cases[] = {
      {"clear already", {100, 100}, Point{100, 100}},
      {"over its left side: out to the left", {220, 350}, Point{194, 350}},
      {"over its foot: down below it", {350, 450}, Point{350, 506}},
      {"against the area's edge and the taken one", {900, 650}, Point{900, 600}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestFreeSpot(c.wanted, kSize, kArea, taken, 6), c.spot) << c.what;
  }
  EXPECT_EQ(NearestFreeSpot({0, 0}, kSize, kArea, std::vector<Rect>{kArea}, 6), std::nullopt)
      << "no room";
}

}  // namespace
}  // namespace ddz::screens
