// Each of a real ddz-counter's three windows dragged by its body with each mouse button under a
// window manager: the window stays where the drag left it once the button is up, and closing the
// counter saves that place, the one the window really has, in its settings record; a drag right
// after a tap moves by the pointer's path from its own press.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

#include "counter_on_desktop.h"
#include "screen_cells.h"

namespace ddz::testing {
namespace {

using namespace std::chrono_literals;

struct DraggedWindow {
  const char* caption;
  scene::Point body;  // a point of plain body: no button, no card, away from the close button
  SettingsRecord record;
};

const DraggedWindow kWindows[] = {
    {"VexoMain", {60, 8}, SettingsRecord::kMainWindow},
    {"VexoDetail", {200, 6}, SettingsRecord::kHistoryWindow},
    {"VexoPlayer", {200, 6}, SettingsRecord::kReplayWindow},
};

void PrintTo(const DraggedWindow& window, std::ostream* out) {
  *out << window.caption;
}

std::string At(const platform::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top);
}

// A window, an X button number.
class DragWithAnyButton : public ::testing::TestWithParam<std::tuple<DraggedWindow, int>> {};

TEST_P(DragWithAnyButton, MovesTheWindowAndTheCloseSavesWhereItIs) {
  const auto& [window, button] = GetParam();
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([&] { return Visible(window.caption); }, 5s)) << "not shown";
  const platform::Rect before = *desk.WindowRect(window.caption);

  ASSERT_TRUE(desk.PointerTo(window.caption, window.body));
  desk.ButtonDown(button);
  // The counter hands the move to the window manager, or grabs the pointer, once it has handled
  // the press: moves before that are no part of the drag (a player, too, presses, then pulls).
  std::this_thread::sleep_for(300ms);
  for (int step = 0; step < 10; ++step) {
    RunCommand("xdotool mousemove_relative -- 20 10");
    std::this_thread::sleep_for(30ms);
  }
  desk.ButtonUp(button);
  // At a fractional scale a window that follows the pointer itself lands on the nearest desktop
  // pixel: one screen pixel either way.
  platform::Rect after{};
  ASSERT_TRUE(WaitUntil(
      [&] {
        after = desk.WindowRect(window.caption).value_or(platform::Rect{});
        return std::abs(after.left - (before.left + 200)) <= PixelSlack() &&
               std::abs(after.top - (before.top + 100)) <= PixelSlack();
      },
      5s))
      << "the window is at " << At(after) << ", was at " << At(before);

  // With the button up the pointer no longer carries the window.
  RunCommand("xdotool mousemove_relative -- 40 30");
  std::this_thread::sleep_for(500ms);
  const platform::Rect rested = desk.WindowRect(window.caption).value_or(platform::Rect{});
  EXPECT_EQ(At(rested), At(after)) << "the window went on following the pointer";

  ASSERT_EQ(RunCommand("wmctrl -c VexoMain"), 0);
  EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0));
  SettingsFile settings(desk.settings_path());
  const PosRecord saved = settings.Read(window.record);
  SCOPED_TRACE("saved " + std::to_string(saved.x) + "," + std::to_string(saved.y) +
               " twips, the window is at " + At(rested) + " screen pixels");
  ExpectSameRecord(saved, TwipsOf(rested));
}

std::string CaseName(const ::testing::TestParamInfo<DragWithAnyButton::ParamType>& param) {
  return std::string(std::get<0>(param.param).caption) + "_button" +
         std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(ThreeWindowsThreeButtons, DragWithAnyButton,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Values(1, 2, 3)),
                         CaseName);

// The replay window tapped on its body, left for below it, then pressed the moment the pointer
// is back and dragged: it moves by the pointer's path from that press, not from the tap.
TEST(DragAfterATap, MovesByThePathFromItsOwnPress) {
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  const std::string caption = "VexoPlayer";
  ASSERT_TRUE(WaitUntil([&] { return Visible(caption); }, 5s)) << "not shown";
  // A tap on plain body, right of the buttons.
  ASSERT_TRUE(desk.PointerTo(caption, {440, 60}));
  std::this_thread::sleep_for(300ms);
  RunCommand("xdotool click 1");
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(desk.PointerTo(caption, {200, 300}));  // below the window
  std::this_thread::sleep_for(300ms);
  const platform::Rect before = *desk.WindowRect(caption);
  const double s = DesktopScale();
  const int x = before.left + static_cast<int>(std::lround(200 * s));
  const int y = before.top + static_cast<int>(std::lround(6 * s));
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
  std::this_thread::sleep_for(300ms);
  for (int step = 0; step < 10; ++step) {
    RunCommand("xdotool mousemove_relative -- 20 10");
    std::this_thread::sleep_for(30ms);
  }
  desk.ButtonUp(1);
  platform::Rect after{};
  EXPECT_TRUE(WaitUntil(
      [&] {
        after = desk.WindowRect(caption).value_or(platform::Rect{});
        return std::abs(after.left - (before.left + 200)) <= PixelSlack() &&
               std::abs(after.top - (before.top + 100)) <= PixelSlack();
      },
      5s))
      << "the window is at " << At(after) << ", was at " << At(before);
}

}  // namespace
}  // namespace ddz::testing
