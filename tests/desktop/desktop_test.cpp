// A real ddz-counter on an X display with a window manager, beside a real ddz-table: what its
// main window shows mid-deal, cell by cell, against the deal's truth; its buttons, tooltips and
// drags handled from outside the program; its place kept across a close by the window manager,
// a stop signal and a second start. Runs under with_xvfb.sh at the scale QT_SCALE_FACTOR gives.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <thread>

#include "board/main_layout.h"
#include "counter_on_desktop.h"
#include "expected_board.h"

namespace ddz::testing {
namespace {

using namespace std::chrono_literals;
using board::kImgMouseDown;
using board::kImgMouseOn;

// Cells whose picture follows the deal.
bool IsDealCell(const std::string& name) {
  return name == board::kImgRMCard || name == board::kImgLight || name == board::kImgRMNum ||
         name == board::kImgBase || name == board::kImgPinkLong || name == board::kImgPinkShort;
}

// A cell counts as showing its picture when it is within this mean difference per channel; a
// card against the bare panel, or one count against another, differ by far more.
double Tolerance() {
  return DesktopScale() == 1.0 ? 0.5 : 4.0;
}

// At a fractional scale a window's place in the desktop's own pixels is rounded: a saved and
// restored place may differ by one screen pixel, a record by one desktop pixel (15 twips).
int PixelSlack() {
  return DesktopScale() == std::floor(DesktopScale()) ? 0 : 1;
}

// The cells of `expected` picked by `pick` that the screenshot does not show as expected.
std::vector<std::string> Mismatches(const QImage& shot, const scene::Scene& expected,
                                    const std::function<bool(const scene::SceneImage&)>& pick) {
  std::vector<std::string> wrong;
  const double scale = DesktopScale();
  const auto& images = expected.images();
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!pick(images[i])) continue;
    const QImage want = ExpectedCell(expected, static_cast<scene::ImageId>(i), scale);
    // At a fractional scale an image's edge falls between screen pixels, and which one it is
    // rounded to is the painter's choice: a cell may sit one pixel off.
    double d = 1e9;
    for (int dx = -PixelSlack(); dx <= PixelSlack(); ++dx) {
      for (int dy = -PixelSlack(); dy <= PixelSlack(); ++dy) {
        d = std::min(d, MeanDifference(CellOf(shot, images[i], scale, {dx, dy}), want));
      }
    }
    if (d > Tolerance()) {
      wrong.push_back(images[i].name + "(" + std::to_string(images[i].index) + ") by " +
                      std::to_string(d));
    }
  }
  return wrong;
}

// Waits until the window shows every picked cell as `expected` says; the cells still wrong at the
// deadline, with the last screenshot saved beside the test's files.
std::vector<std::string> WaitForCells(CounterOnDesktop& desk, const scene::Scene& expected,
                                      const std::function<bool(const scene::SceneImage&)>& pick,
                                      std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::vector<std::string> wrong{"no screenshot"};
  QImage shot;
  for (;;) {
    shot = desk.GrabMainWindow();
    if (!shot.isNull()) {
      wrong = Mismatches(shot, expected, pick);
      if (wrong.empty()) return wrong;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(200ms);
  }
  if (!shot.isNull()) shot.save(QString::fromStdString((desk.dir() / "last-shot.png").string()));
  return wrong;
}

// As WaitForCells, and the cells must still be right a while later: a board passing through the
// expected state on its way to another does not count.
std::vector<std::string> WaitForSteadyCells(
    CounterOnDesktop& desk, const scene::Scene& expected,
    const std::function<bool(const scene::SceneImage&)>& pick, std::chrono::seconds limit) {
  std::vector<std::string> wrong = WaitForCells(desk, expected, pick, limit);
  if (!wrong.empty()) return wrong;
  std::this_thread::sleep_for(2s);  // more than six turns of the stand-in
  return WaitForCells(desk, expected, pick, 0s);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += n + " ";
  return out;
}

bool DealCell(const scene::SceneImage& image) {
  return IsDealCell(image.name);
}

// Waits for `done`, checking every 100 ms.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

PosRecord MainRecord(const std::filesystem::path& file) {
  SettingsFile settings(file);
  return settings.Read(SettingsRecord::kMainWindow);
}

// The window's place in the desktop's own pixels, as a settings record holds it (twips).
PosRecord TwipsOf(const platform::Rect& rect) {
  const double s = DesktopScale();
  return {static_cast<std::int16_t>(std::lround(rect.left / s) * 15),
          static_cast<std::int16_t>(std::lround(rect.top / s) * 15)};
}

void ExpectSameRecord(PosRecord saved, PosRecord expected) {
  EXPECT_NEAR(saved.x, expected.x, 15 * PixelSlack());
  EXPECT_NEAR(saved.y, expected.y, 15 * PixelSlack());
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
  desk.PointerTo({62, 594});
  EXPECT_TRUE(WaitForCells(desk, hovered, face, 5s).empty()) << "no hover face";
  // The tooltip is a window of the counter's own that shows while the pointer rests.
  const std::string visible_windows = "test $(xdotool search --onlyvisible --pid " +
                                      std::to_string(desk.counter().pid()) + " | wc -l) -ge 2";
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
  desk.PointerTo({25, 594});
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
    desk.counter().Signal(signal);
    EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0)) << "signal " << signal;
    ExpectSameRecord(MainRecord(desk.settings_path()), TwipsOf(moved));
  }
}

TEST(CounterOnDesktop, ASecondStartEndsAndLeavesTheFirstRunning) {
  CounterOnDesktop desk;
  ASSERT_TRUE(desk.StartCounter());
  ChildProcess second({(desk.dir() / "ddz-counter").string()},
                      (desk.dir() / "second.out").string());
  EXPECT_EQ(second.Wait(10s), std::optional<int>(0));
  EXPECT_EQ(desk.counter().Wait(500ms), std::nullopt) << "the first counter ended";
  EXPECT_TRUE(desk.MainWindowRect().has_value());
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
