// The insight window of a real ddz-counter beside a real ddz-table: mid-deal it shows the
// figures the deal's truth gives (counts, landlord mark, known cards, the likeliest bombs, the
// chance of any, the highest holdings, no warnings); the main window's fourth button shows its
// hover and pressed faces and its tooltip and opens and closes it; a dragged insight window comes
// back at its place after a restart, kept in the preferences beside an untouched settings file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "board/main_scene.h"
#include "button_points.h"
#include "counter_on_desktop.h"
#include "expected_board.h"
#include "expected_companions.h"
#include "expected_insight.h"
#include "insight/infer.h"
#include "layout/main_window_layout.h"
#include "screen_cells.h"

namespace ddz::testing {
namespace {

using namespace std::chrono_literals;
namespace main_layout = layout::main_window;

constexpr const char* kInsight = "VexoInsight";
// Below the game window (screen pixels 700 to 1706 by 8 to 637), which is kept above every other
// window and would hide part of this one; over the history and replay windows at the larger
// scales, which is harmless, as it is shown after them and in front.
constexpr platform::Point kInsightPlace{1100, 700};

std::string At(const platform::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top);
}

TEST(InsightOnDesktop, MidDealItShowsTheFiguresOfWhatTheCounterKnows) {
  const std::pair<int, int> cases[] = {{5, 9}, {12, 16}};  // seed, turns played
  for (const auto& [seed, turns] : cases) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " after " + std::to_string(turns) + " turns");
    const DealModel model = KnownAfterTurns(seed, turns);
    // Figures there are to show: the snapshot is whole and consistent.
    ASSERT_TRUE(Infer(SnapshotOf(model)).has_value());
    CounterOnDesktop desk;
    desk.PlaceInsight(kInsightPlace, true);
    ASSERT_TRUE(desk.StartCounter());
    ASSERT_TRUE(WaitUntil([] { return Visible(kInsight); }, 5s)) << "not opened at start";
    desk.StartTable(seed, turns);
    // Until the table holds, the window passes through earlier turns' figures.
    std::this_thread::sleep_for(TimeToHold(seed, turns) + 1s);
    const auto wrong =
        WaitForSteadyCells(desk, InsightShowing(model), InsightFigureCell, 40s, kInsight);
    EXPECT_TRUE(wrong.empty()) << "cells not as the truth says: " << Joined(wrong);
  }
}

TEST(InsightOnDesktop, TheFourthButtonHoversPressesShowsItsTooltipAndOpensAndClosesTheWindow) {
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  // The tooltip is a window of the counter's own: one more than the three it shows at start.
  const std::string count_visible =
      "xdotool search --onlyvisible --pid " + std::to_string(desk.counter().pid()) + " | wc -l";
  ASSERT_TRUE(WaitUntil([&] { return RunCommand("test $(" + count_visible + ") -eq 3") == 0; }, 5s))
      << "not three windows at start";
  EXPECT_FALSE(Visible(kInsight)) << "open at a first start";

  const auto face = [](const char* name) {
    return [name](const scene::SceneImage& i) {
      return i.name == name && i.index == main_layout::kInsight;
    };
  };
  scene::Scene hovered = ClearedScene();
  hovered.SetShown(hovered.Get(board::kImgMouseOn, main_layout::kInsight), true);
  scene::Scene pressed = hovered;
  pressed.SetShown(pressed.Get(board::kImgMouseDown, main_layout::kInsight), true);
  const scene::Point on_button = OnButton(main_layout::kButtons, main_layout::kInsight);

  desk.PointerTo(on_button);
  EXPECT_TRUE(WaitForCells(desk, hovered, face(board::kImgMouseOn), 5s).empty()) << "no hover face";
  EXPECT_TRUE(WaitUntil([&] { return RunCommand("test $(" + count_visible + ") -ge 4") == 0; }, 5s))
      << "no tooltip showed";
  desk.ButtonDown();
  EXPECT_TRUE(WaitForCells(desk, pressed, face(board::kImgMouseDown), 5s).empty())
      << "no pressed face";
  desk.ButtonUp();
  EXPECT_TRUE(WaitUntil([] { return Visible(kInsight); }, 5s)) << "the release did not open it";
  EXPECT_TRUE(WaitForCells(desk, hovered, face(board::kImgMouseDown), 5s).empty())
      << "the pressed face stayed";

  // A second release of the button closes it and says so in the preferences.
  desk.PointerTo(on_button);
  std::this_thread::sleep_for(400ms);
  desk.ButtonDown();
  std::this_thread::sleep_for(100ms);
  desk.ButtonUp();
  EXPECT_TRUE(WaitUntil([] { return !Visible(kInsight); }, 5s)) << "the second release left it";
  EXPECT_EQ(PreferencesFile(desk.preferences_path()).GetInt("insight_window.open"),
            std::optional<int>(0));
}

TEST(InsightOnDesktop, ADraggedWindowOpensAgainWhereItWasLeftAfterARestart) {
  CounterOnDesktop desk;
  desk.PlaceInsight(kInsightPlace, true);
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([] { return Visible(kInsight); }, 5s)) << "not opened at start";
  const platform::Rect before = *desk.WindowRect(kInsight);
  EXPECT_NEAR(before.left, kInsightPlace.x, 1) << "not opened where the preferences say";
  EXPECT_NEAR(before.top, kInsightPlace.y, 1);

  ASSERT_TRUE(desk.PointerTo(kInsight, {140, 8}));  // the title strip
  desk.ButtonDown();
  for (int step = 0; step < 10; ++step) {
    RunCommand("xdotool mousemove_relative -- 15 10");
    std::this_thread::sleep_for(30ms);
  }
  desk.ButtonUp();
  // A window manager may hold an edge at another window's for a few pixels on the way: where
  // the drag leaves the window is what must be kept.
  platform::Rect after{};
  ASSERT_TRUE(WaitUntil(
      [&] {
        after = desk.WindowRect(kInsight).value_or(platform::Rect{});
        return after.left >= before.left + 100 && after.top >= before.top + 60;
      },
      5s))
      << "the window is at " << At(after) << ", was at " << At(before);
  std::this_thread::sleep_for(500ms);
  after = *desk.WindowRect(kInsight);

  ASSERT_EQ(RunCommand("wmctrl -c VexoMain"), 0);
  EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0));
  {
    const PreferencesFile preferences(desk.preferences_path());
    const double s = DesktopScale();
    EXPECT_NEAR(preferences.GetInt("insight_window.x").value_or(-1), std::lround(after.left / s),
                PixelSlack());
    EXPECT_NEAR(preferences.GetInt("insight_window.y").value_or(-1), std::lround(after.top / s),
                PixelSlack());
    EXPECT_EQ(preferences.GetInt("insight_window.open"), std::optional<int>(1));
  }
  EXPECT_EQ(std::filesystem::file_size(desk.settings_path()), 16u)
      << "the settings file is no longer its four records";

  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([] { return Visible(kInsight); }, 5s)) << "not opened again";
  const platform::Rect again = *desk.WindowRect(kInsight);
  EXPECT_NEAR(again.left, after.left, PixelSlack()) << "started again at " << At(again);
  EXPECT_NEAR(again.top, after.top, PixelSlack());
}

}  // namespace
}  // namespace ddz::testing
