// Positions in the logic's units on monitors of different scales: each monitor keeps its corner and
// scales the distance from it, so a saved position comes back to the same place on its monitor.
#include "ui/win32/monitor_units.h"

#include <gtest/gtest.h>

namespace ddz::ui {
namespace {

// A 100% primary monitor, a 150% one to its right and a 125% one to its left.
const std::vector<MonitorArea> kDesk = {
    {{0, 0, 1920, 1080}, 96},
    {{1920, 0, 4480, 1440}, 144},
    {{-1280, 0, 0, 1024}, 120},
};

TEST(MonitorUnits, EachMonitorKeepsItsCornerAndScalesFromIt) {
  struct Case {
    scene::Point logical;
    size_t monitor;
    scene::Point device;
  };
  const std::vector<Case> cases = {
      {{8, 8}, 0, {8, 8}},
      {{1919, 1079}, 0, {1919, 1079}},
      {{1920, 0}, 1, {1920, 0}},
      {{2040, 66}, 1, {2100, 99}},
      {{3626, 959}, 1, {4479, 1439}},  // the last logical pixel of the
                                       // 150% monitor
      {{-1280, 0}, 2, {-1280, 0}},
      {{-300, 400}, 2, {-55, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.logical.x << "," << c.logical.y);
    const MonitorArea& m = MonitorAt(c.logical, kDesk);
    EXPECT_EQ(&m, &kDesk[c.monitor]);
    EXPECT_EQ(DeviceOf(c.logical, m), c.device);
    EXPECT_EQ(LogicalOf(c.device, m), c.logical);
  }
}

TEST(MonitorUnits, ALogicalPointComesBackFromTheDevice) {
  for (const MonitorArea& m : kDesk) {
    const scene::Rect area = LogicalArea(m);
    for (int x = area.left; x < area.right; x += 37) {
      for (int y = area.top; y < area.bottom; y += 41) {
        ASSERT_EQ(LogicalOf(DeviceOf({x, y}, m), m), (scene::Point{x, y})) << m.dpi;
      }
    }
  }
}

TEST(MonitorUnits, APointOnNoMonitorGoesToTheNearest) {
  EXPECT_EQ(&MonitorAt({5000, 100}, kDesk), &kDesk[1]);
  EXPECT_EQ(&MonitorAt({-3000, 100}, kDesk), &kDesk[2]);
  EXPECT_EQ(&MonitorAt({100, -50}, kDesk), &kDesk[0]);
  // Below the 125% monitor's logical area (819 high) but beside nothing else nearer.
  EXPECT_EQ(&MonitorAt({-640, 900}, kDesk), &kDesk[2]);
}

}  // namespace
}  // namespace ddz::ui
