// A real ddz-counter on an X display with a window manager, beside a real ddz-table: what its
// main window shows mid-deal, cell by cell, against the deal's truth; its buttons, tooltips and
// drags handled from outside the program; its place kept across a close by the window manager
// and a stop signal; a second start, under any name of the display, bringing the first back. Runs
// under with_xvfb.sh at the scale QT_SCALE_FACTOR gives.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include "board/main_scene.h"
#include "button_points.h"
#include "counter_on_desktop.h"
#include "expected_board.h"
#include "screen_cells.h"

namespace ddz::testing {
namespace {

using namespace std::chrono_literals;
using board::kImgMouseDown;
using board::kImgMouseOn;
namespace main_layout = layout::main_window;

// Cells whose picture follows the deal.
bool IsDealCell(const std::string& name) {
  return name == board::kImgRMCard || name == board::kImgLight || name == board::kImgRMNum ||
         name == board::kImgBase || name == board::kImgPinkLong || name == board::kImgPinkShort;
}

bool DealCell(const scene::SceneImage& image) {
  return IsDealCell(image.name);
}

PosRecord MainRecord(const std::filesystem::path& file) {
  SettingsFile settings(file);
  return settings.Read(SettingsRecord::kMainWindow);
}

TEST(CounterOnDesktop, MidDealTheBoardShowsWhatTheDealsTruthSays) {
  const std::pair<int, int> cases[] = {{5, 9}, {12, 16}};  // seed, turns played
  for (const auto& [seed, turns] : cases) {
    CounterOnDesktop desk;
    ASSERT_TRUE(desk.StartCounter());
    desk.StartTable(seed, turns);
    const scene::Scene expected = SceneShowing(ExpectedAfterTurns(seed, turns));
    const auto wrong = WaitForSteadyCells(desk, expected, DealCell, 40s);
    EXPECT_TRUE(wrong.empty()) << "seed " << seed << " after " << turns
                               << " turns, cells not as the truth says: " << Joined(wrong);
  }
}

TEST(CounterOnDesktop, HoveringAButtonShowsItsFaceAndTooltip) {
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  scene::Scene hovered = ClearedScene();
  hovered.SetShown(hovered.Get(kImgMouseOn, 2), true);
  const auto face = [](const scene::SceneImage& i) {
    return i.name == kImgMouseOn && i.index == 2;
  };
  EXPECT_FALSE(WaitForCells(desk, hovered, face, 2s).empty()) << "the face showed before a hover";
  // The tooltip is a window of the counter's own that shows while the pointer rests: one more
  // than the three windows it shows at start.
  const std::string count_visible =
      "xdotool search --onlyvisible --pid " + std::to_string(desk.counter().pid()) + " | wc -l";
  const std::string visible_windows = "test $(" + count_visible + ") -ge 4";
  ASSERT_TRUE(WaitUntil([&] { return RunCommand("test $(" + count_visible + ") -eq 3") == 0; }, 5s))
      << "not three windows at start";
  desk.PointerTo(OnButton(main_layout::kButtons, main_layout::kHistory));
  EXPECT_TRUE(WaitForCells(desk, hovered, face, 5s).empty()) << "no hover face";
  EXPECT_TRUE(WaitUntil([&] { return RunCommand(visible_windows) == 0; }, 5s))
      << "no tooltip showed";
  desk.PointerTo({150, 400});
  EXPECT_TRUE(WaitForCells(desk, ClearedScene(), face, 5s).empty()) << "the face stayed";
}

TEST(CounterOnDesktop, PressingAndReleasingRestartClearsTheBoard) {
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  desk.StartTable(5, 9);
  ASSERT_TRUE(
      WaitForSteadyCells(desk, SceneShowing(ExpectedAfterTurns(5, 9)), DealCell, 40s).empty());
  desk.PointerTo(OnButton(main_layout::kButtons, main_layout::kRestart));
  std::this_thread::sleep_for(300ms);
  desk.ButtonDown();
  scene::Scene pressed = SceneShowing(ExpectedAfterTurns(5, 9));
  pressed.SetShown(pressed.Get(kImgMouseOn, 1), true);
  pressed.SetShown(pressed.Get(kImgMouseDown, 1), true);
  EXPECT_TRUE(
      WaitForCells(
          desk, pressed,
          [](const scene::SceneImage& i) { return i.name == kImgMouseDown && i.index == 1; }, 5s)
          .empty())
      << "no pressed face";
  desk.ButtonUp();
  const auto wrong = WaitForSteadyCells(desk, ClearedScene(), DealCell, 5s);
  EXPECT_TRUE(wrong.empty()) << "not cleared: " << Joined(wrong);
}

TEST(CounterOnDesktop, ADragByTheBodyMovesTheWindowAndAWindowManagerCloseKeepsItsPlace) {
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  const platform::Rect before = *desk.MainWindowRect();
  desk.PointerTo({152, 300});
  desk.ButtonDown();
  for (int step = 0; step < 10; ++step) {
    RunCommand("xdotool mousemove_relative -- 20 10");
    std::this_thread::sleep_for(30ms);
  }
  desk.ButtonUp();
  platform::Rect after{};
  ASSERT_TRUE(WaitUntil(
      [&] {
        after = desk.MainWindowRect().value_or(platform::Rect{});
        return after.left == before.left + 200 && after.top == before.top + 100;
      },
      5s))
      << "the window is at " << after.left << "," << after.top << ", was at " << before.left << ","
      << before.top;

  ASSERT_EQ(RunCommand("wmctrl -c VexoMain"), 0);
  EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0));
  ExpectSameRecord(MainRecord(desk.settings_path()), TwipsOf(after));

  ASSERT_TRUE(desk.StartCounter());
  const platform::Rect again = *desk.MainWindowRect();
  EXPECT_NEAR(again.left, after.left, PixelSlack()) << "started again where it was left";
  EXPECT_NEAR(again.top, after.top, PixelSlack());
}

TEST(CounterOnDesktop, AStopSignalClosesLikeTheCloseButton) {
  for (const int signal : {SIGTERM, SIGINT}) {
    CounterOnDesktop desk;
    ASSERT_TRUE(desk.StartCounter());
    RunCommand("xdotool search --name VexoMain windowmove 300 200");
    platform::Rect moved{};
    ASSERT_TRUE(WaitUntil(
        [&] {
          moved = desk.MainWindowRect().value_or(platform::Rect{});
          return moved.left == 300 && moved.top == 200;
        },
        5s));
    // The counter learns of the move from the window manager's event, which may still wait
    // behind the first paints of its three windows.
    std::this_thread::sleep_for(500ms);
    desk.counter().Signal(signal);
    EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0)) << "signal " << signal;
    ExpectSameRecord(MainRecord(desk.settings_path()), TwipsOf(moved));
  }
}

TEST(CounterOnDesktop, ASecondStartOnAnyNameOfTheDisplayBringsTheFirstBackAndEnds) {
  const std::string display = std::getenv("DISPLAY");
  ASSERT_EQ(display.front(), ':') << "the test display is a local one: " << display;
  const std::string number = display.substr(1, display.find('.') - 1);
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  for (const std::string& name : {":" + number, ":" + number + ".0", "unix:" + number}) {
    ASSERT_EQ(RunCommand("xdotool search --name '^VexoMain$' windowminimize --sync"), 0);
    ASSERT_FALSE(Visible("VexoMain"));
    ChildProcess second({"env", "DISPLAY=" + name, (desk.dir() / "ddz-counter").string()},
                        (desk.dir() / "second.out").string());
    EXPECT_EQ(second.Wait(10s), std::optional<int>(0)) << "DISPLAY=" << name;
    EXPECT_EQ(desk.counter().Wait(500ms), std::nullopt) << "the first counter ended";
    EXPECT_TRUE(WaitUntil([] { return Visible("VexoMain"); }, 5s))
        << "DISPLAY=" << name << ": the first's main window stayed minimised";
    // In front: the window the window manager gives the keyboard.
    EXPECT_TRUE(WaitUntil(
        [] {
          return RunCommand(
                     "test \"$(xdotool getactivewindow)\" = "
                     "\"$(xdotool search --name '^VexoMain$' | head -n 1)\"") == 0;
        },
        5s))
        << "DISPLAY=" << name << ": the first's main window is not the active one";
  }
}

}  // namespace
}  // namespace ddz::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  // The scale is the counter's: this process reads the screen in its real pixels.
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCALE_FACTOR");
  QGuiApplication app(argc, argv);
  if (!scale.isEmpty()) qputenv("QT_SCALE_FACTOR", scale);
  return RUN_ALL_TESTS();
}
