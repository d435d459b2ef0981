// The monitors the X11 backend gives for bringing windows back onto them: the screen as one
// monitor, then the two halves xrandr makes of it, then one half alone.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "x11_fixture.h"

namespace ddz::testing {
namespace {

using platform::Rect;

bool Shell(const std::string& command) {
  return std::system(command.c_str()) == 0;
}

std::vector<Rect> Sorted(std::vector<Rect> rects) {
  std::sort(rects.begin(), rects.end(),
            [](const Rect& a, const Rect& b) { return a.left < b.left; });
  return rects;
}

class MonitorsTest : public X11Test {
 protected:
  // The screen's own monitor again, and no work area of a manager that is not there, whatever a
  // case left.
  void TearDown() override {
    Shell("xrandr --delmonitor R >/dev/null 2>&1; xrandr --delmonitor L >/dev/null 2>&1");
    if (!managed()) Shell("xprop -root -remove _NET_WORKAREA");
  }
};

TEST_F(MonitorsTest, TheScreenSplitIntoTwoMonitorsThenOneIsWhatWindowsAreBroughtOnto) {
  const platform::Size screen{x_.screen_width(), x_.screen_height()};
  const int half = screen.width / 2;
  EXPECT_EQ(backend_->MonitorWorkAreas(), (std::vector<Rect>{{0, 0, screen.width, screen.height}}))
      << "one monitor, the screen";

  const std::string left = "xrandr --setmonitor L " + std::to_string(half) + "/300x" +
                           std::to_string(screen.height) + "/300+0+0 screen >/dev/null";
  const std::string right = "xrandr --setmonitor R " + std::to_string(half) + "/300x" +
                            std::to_string(screen.height) + "/300+" + std::to_string(half) +
                            "+0 none >/dev/null";
  ASSERT_TRUE(Shell(left));
  ASSERT_TRUE(Shell(right));
  EXPECT_EQ(
      Sorted(backend_->MonitorWorkAreas()),
      (std::vector<Rect>{{0, 0, half, screen.height}, {half, 0, screen.width, screen.height}}));

  ASSERT_TRUE(Shell("xrandr --delmonitor R >/dev/null"));
  EXPECT_EQ(backend_->MonitorWorkAreas(), (std::vector<Rect>{{0, 0, half, screen.height}}));
}

// A panel at the top, as a window manager says it in _NET_WORKAREA: each monitor less the part
// of it the panel takes.
TEST_F(MonitorsTest, EachMonitorIsCutToTheWindowManagersWorkArea) {
  if (managed()) GTEST_SKIP() << "the running window manager says its own work area";
  const int width = x_.screen_width();
  const int height = x_.screen_height();
  const int half = width / 2;
  const std::string work = "xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 0,32," +
                           std::to_string(width) + "," + std::to_string(height - 32);
  ASSERT_TRUE(Shell(work));
  ASSERT_TRUE(Shell("xrandr --setmonitor L " + std::to_string(half) + "/300x" +
                    std::to_string(height) + "/300+0+0 screen >/dev/null"));
  ASSERT_TRUE(Shell("xrandr --setmonitor R " + std::to_string(half) + "/300x" +
                    std::to_string(height) + "/300+" + std::to_string(half) +
                    "+0 none >/dev/null"));
  EXPECT_EQ(Sorted(backend_->MonitorWorkAreas()),
            (std::vector<Rect>{{0, 32, half, height}, {half, 32, width, height}}));
}

}  // namespace
}  // namespace ddz::testing
