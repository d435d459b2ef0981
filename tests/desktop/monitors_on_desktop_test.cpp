// A real ddz-counter beside a real ddz-table on Xvfb screens of their own with openbox: its places
// kept on the right of two RandR monitors (xrandr --setmonitor), then the counter started again
// with the left one alone, and the monitor taken away while it runs; and a first start on a
// laptop's 1366 x 768 screen. Every window of the counter, and the game window, must show on the
// monitors present, none over another, and the places saved must be those. Screenshots of each
// are left in the build's tests/desktop/monitor-shots/, to look at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board/main_scene.h"
#include "counter_on_desktop.h"
#include "expected_board.h"
#include "recognition/client_layout.h"
#include "screen_cells.h"
#include "shell/counter_app.h"

namespace ddz::testing {
namespace {

using namespace std::chrono_literals;
using platform::Rect;

constexpr Rect kLeftMonitor{0, 0, 1920, 1080};
const char* const kCaptions[] = {"VexoMain", "VexoDetail", "VexoPlayer"};

bool Within(const Rect& r, const Rect& area) {
  return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
         r.bottom <= area.bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Text(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

// The screen (or the part of it at `area`) as a PNG in the shots folder.
void SaveShot(const std::string& name, std::optional<Rect> area = std::nullopt) {
  std::string error;
  auto x11 = platform::X11Backend::Connect("", error);
  ASSERT_TRUE(x11) << error;
  platform::CaptureBracket bracket(*x11, platform::kNoWindow);
  const platform::Size screen = x11->CaptureArea();
  const Rect r = area.value_or(Rect{0, 0, screen.width, screen.height});
  QImage shot(r.width(), r.height(), QImage::Format_RGB32);
  for (int y = 0; y < r.height(); ++y) {
    x11->Capture(r.left, r.top + y, r.width(), 1, shot.scanLine(y));
  }
  const std::filesystem::path folder = std::filesystem::path(DDZ_TEST_TMP) / "monitor-shots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(shot.save(QString::fromStdString((folder / (name + ".png")).string())));
}

// Two monitors side by side on the 3840 x 1080 screen, or the left one alone.
void TwoMonitors() {
  // A test before may have left its monitors: the screen's own comes back as they go.
  RunCommand("xrandr --delmonitor R >/dev/null 2>&1; xrandr --delmonitor L >/dev/null 2>&1");
  ASSERT_EQ(RunCommand("xrandr --setmonitor L 1920/508x1080/286+0+0 screen"), 0);
  ASSERT_EQ(RunCommand("xrandr --setmonitor R 1920/508x1080/286+1920+0 none"), 0);
}
void LeftMonitorAlone() {
  ASSERT_EQ(RunCommand("xrandr --delmonitor R"), 0);
}

class MonitorsOnDesktop : public ::testing::Test {
 protected:
  // The places a player left on the right monitor: the counter's windows as far right as a
  // record's twips reach (2184 pixels), the game window's (a record of pixels) further.
  void KeepPlacesOnTheRightMonitor() {
    SettingsFile settings(desk.settings_path());
    settings.Write(SettingsRecord::kMainWindow, TwipsRecordOf({2020, 8}));
    settings.Write(SettingsRecord::kHistoryWindow, TwipsRecordOf({2184, 660}));
    settings.Write(SettingsRecord::kReplayWindow, TwipsRecordOf({2184, 760}));
    settings.Write(SettingsRecord::kGameWindow, {2300, 8});
  }
  std::optional<Rect> GameRect() { return desk.WindowRect(kClient153.caption); }
  // Waits until the game window's corner is at `x`, `y`.
  bool GameAt(int x, int y) {
    return WaitUntil(
        [&] {
          const auto r = GameRect();
          return r && r->left == x && r->top == y;
        },
        10s);
  }
  // Waits until the counter's three windows and the game window lie on `monitor`.
  bool AllOn(const Rect& monitor) {
    return WaitUntil(
        [&] {
          for (const char* caption : kCaptions) {
            const auto r = desk.WindowRect(caption);
            if (!r || !Within(*r, monitor)) return false;
          }
          const auto game = GameRect();
          return game && Within(*game, monitor);
        },
        10s);
  }
  // The counter's three windows and the game window lie wholly on `monitor`, none over another.
  void ExpectAllOnAndApart(const Rect& monitor) {
    std::vector<std::pair<std::string, Rect>> windows;
    for (const char* caption : kCaptions) {
      const auto r = desk.WindowRect(caption);
      ASSERT_TRUE(r) << caption << " not shown";
      windows.emplace_back(caption, *r);
    }
    const auto game = GameRect();
    ASSERT_TRUE(game);
    windows.emplace_back("the game window", *game);
    for (std::size_t i = 0; i < windows.size(); ++i) {
      EXPECT_TRUE(Within(windows[i].second, monitor))
          << windows[i].first << " at " << Text(windows[i].second);
      for (std::size_t j = i + 1; j < windows.size(); ++j) {
        EXPECT_FALSE(Overlap(windows[i].second, windows[j].second))
            << windows[i].first << " at " << Text(windows[i].second) << " and " << windows[j].first
            << " at " << Text(windows[j].second);
      }
    }
  }
  // The main window's board shows the held deal as its truth says, turn 9 of seed 5's.
  void ExpectTheDealFollowed() {
    const scene::Scene expected = SceneShowing(ExpectedAfterTurns(5, 9));
    const auto wrong = WaitForSteadyCells(
        desk, expected,
        [](const scene::SceneImage& image) {
          return image.name == board::kImgRMCard || image.name == board::kImgLight ||
                 image.name == board::kImgRMNum || image.name == board::kImgBase;
        },
        40s);
    EXPECT_TRUE(wrong.empty()) << "cells not as the truth says: " << Joined(wrong);
  }
  // The saved places, as rectangles of the windows' sizes on the screen.
  void ExpectSavedOn(const Rect& monitor, int game_width, int game_height) {
    SettingsFile settings(desk.settings_path());
    const std::pair<SettingsRecord, platform::Size> windows[] = {
        {SettingsRecord::kMainWindow, {161, 634}},
        {SettingsRecord::kHistoryWindow, {460, 83}},
        {SettingsRecord::kReplayWindow, {460, 83}},
    };
    for (const auto& [record, size] : windows) {
      const scene::Point p = PixelsOf(settings.Read(record));
      const Rect r{p.x, p.y, p.x + size.width, p.y + size.height};
      EXPECT_TRUE(Within(r, monitor)) << "record " << static_cast<int>(record) << " " << Text(r);
    }
    const PosRecord game = settings.Read(SettingsRecord::kGameWindow);
    const Rect g{game.x, game.y, game.x + game_width, game.y + game_height};
    EXPECT_TRUE(Within(g, monitor)) << "the game window's record " << Text(g);
  }
  void StopCounter() {
    desk.counter().Signal(SIGTERM);
    EXPECT_EQ(desk.counter().Wait(10s), std::optional<int>(0));
  }

  CounterOnDesktop desk;
};

TEST_F(MonitorsOnDesktop, PlacesKeptOnTheRightOfTwoMonitorsComeOntoTheLeftOneAloneAndAreSaved) {
  TwoMonitors();
  KeepPlacesOnTheRightMonitor();
  desk.StartTable(5, 9);
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(GameAt(2300, 8)) << "both monitors there: the game window where it was left";
  EXPECT_EQ(desk.MainWindowRect()->left, 2020);
  SaveShot("two-monitors");
  StopCounter();

  LeftMonitorAlone();
  ASSERT_TRUE(desk.StartCounter());
  EXPECT_TRUE(AllOn(kLeftMonitor));
  std::this_thread::sleep_for(500ms);  // the last paints
  ExpectAllOnAndApart(kLeftMonitor);
  const Rect game = *GameRect();
  SaveShot("one-monitor-after-two", kLeftMonitor);
  StopCounter();
  ExpectSavedOn(kLeftMonitor, game.width(), game.height());
}

TEST_F(MonitorsOnDesktop, AMonitorTakenAwayWhileTheCounterRunsBringsItsWindowsAndTheGameBack) {
  TwoMonitors();
  KeepPlacesOnTheRightMonitor();
  desk.StartTable(5, 9);
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(GameAt(2300, 8));
  ExpectTheDealFollowed();
  SaveShot("two-monitors-mid-deal");
  LeftMonitorAlone();
  EXPECT_TRUE(AllOn(kLeftMonitor));
  std::this_thread::sleep_for(500ms);
  ExpectAllOnAndApart(kLeftMonitor);
  ExpectTheDealFollowed();
  const Rect game = *GameRect();
  SaveShot("monitor-taken-away", kLeftMonitor);
  StopCounter();
  ExpectSavedOn(kLeftMonitor, game.width(), game.height());
}

// No settings file yet, on a laptop's screen: the counter's three windows and the game window
// each have a place of their own.
TEST_F(MonitorsOnDesktop, AFirstStartOnALaptopScreenPutsNoWindowOverAnother) {
  std::filesystem::remove(desk.settings_path());
  desk.StartTable(5, 9);
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(GameAt(175, 8)) << "the game window's first place, right of the main window";
  std::this_thread::sleep_for(500ms);
  ExpectAllOnAndApart({0, 0, 1366, 768});
  SaveShot("first-start-1366x768");
  StopCounter();
}

}  // namespace
}  // namespace ddz::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
