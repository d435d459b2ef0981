// Finding the game window, placing it and sampling where the user moves it, on the picture
// backend and the virtual clock.
#include <gtest/gtest.h>

#include "clock/virtual_clock.h"
#include "deal_script.h"
#include "offline/headless_windows.h"
#include "platform/picture/picture_backend.h"
#include "sample_deals.h"
#include "table_picture.h"
#include "tracking/counter_core.h"

namespace ddz {
namespace {

using platform::Point;
using platform::Rect;

class GameWindowTrackingTest : public ::testing::Test {
 protected:
  GameWindowTrackingTest() : backend_([this] { return clock_.Now(); }) {
    core_.AddTimersTo(clock_);
  }
  // Shows the window, or moves it as the user would, to (x, y).
  void PutWindowAt(int x, int y) {
    backend_.ShowGameWindow(kClient153.caption, {x, y, x + 800, y + 600});
  }
  Point WindowAt() {
    return {backend_.WindowRect(core_.window.GameWnd())->left,
            backend_.WindowRect(core_.window.GameWnd())->top};
  }

  VirtualClock clock_;
  platform::PictureBackend backend_;
  MemorySettings settings_;
  HeadlessDisplay display_;
  HeadlessWindows windows_;
  // Declared last because it is built from the backend, settings, display and windows above, and
  // is destroyed before them.
  CounterCore core_{backend_, settings_, display_, windows_};
};

TEST_F(GameWindowTrackingTest, AWindowThatShowsUpJumpsToTheRememberedPlaceWithinASecond) {
  clock_.Advance(1500);
  EXPECT_FALSE(core_.window.GameFound());
  PutWindowAt(600, 300);
  clock_.Advance(500);  // the search at 2000 ms finds it
  ASSERT_TRUE(core_.window.GameFound());
  // Nothing was written to the settings, so the remembered place is the default, (175, 8).
  EXPECT_EQ(backend_.moves(), std::vector<Point>{(Point{175, 8})});
  EXPECT_TRUE(core_.window.tmrGamePos.enabled);
  EXPECT_TRUE(core_.tracker.StartTimer().enabled);
}

TEST_F(GameWindowTrackingTest, WhereTheUserLeftTheWindowIsRememberedWhenItCloses) {
  PutWindowAt(0, 0);
  clock_.Advance(1000);
  PutWindowAt(400, 50);
  clock_.Advance(1000);
  backend_.CloseGameWindow();
  clock_.Advance(1000);
  EXPECT_FALSE(core_.window.GameFound());
  EXPECT_EQ(settings_.Read(SettingsRecord::kGameWindow), (PosRecord{400, 50}));
  EXPECT_FALSE(core_.window.tmrGamePos.enabled);
  // The next time it shows up it goes there.
  PutWindowAt(10, 10);
  clock_.Advance(1000);
  EXPECT_EQ(backend_.moves().back(), (Point{400, 50}));
}

TEST_F(GameWindowTrackingTest, SamplingBounds) {
  struct Case {
    int left, top;
    bool sampled;
  };
  for (const Case& c : {Case{1, -19, true}, Case{0, 100, false}, Case{100, -20, false},
                        Case{-32000, -32000, false}, Case{237, 165, true}}) {
    MemorySettings settings;
    settings.Write(SettingsRecord::kGameWindow, {300, 200});
    VirtualClock clock;
    platform::PictureBackend backend([&clock] { return clock.Now(); });
    CounterCore core(backend, settings, display_, windows_);
    core.AddTimersTo(clock);
    backend.ShowGameWindow(kClient153.caption, {5, 5, 805, 605});
    clock.Advance(1000);
    backend.ShowGameWindow(kClient153.caption, {c.left, c.top, c.left + 800, c.top + 600});
    clock.Advance(1000);
    const auto sample = core.window.LastSample();
    EXPECT_EQ(sample.has_value(), c.sampled) << c.left << "," << c.top;
    if (c.sampled) {
      EXPECT_EQ(*sample, ClampedRecord(c.left, c.top));
    }
    EXPECT_EQ(backend.moves().size(), 1U) << "only (237, 164) is moved back";
  }
}

TEST_F(GameWindowTrackingTest, TheSendBackSpotMovesTheWindowToTheRememberedPlace) {
  settings_.Write(SettingsRecord::kGameWindow, {300, 200});
  PutWindowAt(0, 0);
  clock_.Advance(1000);
  PutWindowAt(237, 164);
  clock_.Advance(1000);
  // The first move comes from finding the window, the second from the send-back spot, which is not
  // itself remembered.
  EXPECT_EQ(backend_.moves(), (std::vector<Point>{{300, 200}, {300, 200}}));
  EXPECT_EQ(WindowAt(), (Point{300, 200}));
}

// What follows the game window (the count strip) hears its outer rectangle at every sample, a
// move by the user included, and nothing while it is minimised.
TEST_F(GameWindowTrackingTest, EachPlaceSampleIsToldToWhatFollowsTheWindow) {
  std::vector<Rect> told;
  core_.window.SetPlaceListener([&](const Rect& r) { told.push_back(r); });
  PutWindowAt(175, 8);
  clock_.Advance(1000);  // found
  clock_.Advance(1000);  // sampled
  PutWindowAt(400, 50);
  clock_.Advance(1000);
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told.front(), (Rect{175, 8, 975, 608}));
  EXPECT_EQ(told.back(), (Rect{400, 50, 1200, 650}));
  const std::size_t before = told.size();
  PutWindowAt(-32000, -32000);
  clock_.Advance(2000);
  EXPECT_EQ(told.size(), before) << "a minimised window's corner was told";
}

TEST_F(GameWindowTrackingTest, ARunThatNeverSampledKeepsTheRememberedPlace) {
  settings_.Write(SettingsRecord::kGameWindow, {300, 200});
  PutWindowAt(0, 0);
  clock_.Advance(1000);  // found and moved, not sampled yet
  // With no sample taken, closing has nothing to store and must leave the record alone.
  backend_.CloseGameWindow();
  clock_.Advance(1000);
  EXPECT_EQ(settings_.Read(SettingsRecord::kGameWindow), (PosRecord{300, 200}));
}

TEST_F(GameWindowTrackingTest, ClosingTheGameMidDealDropsItAndStopsGameStart) {
  const testing::DealScript d = testing::StartOnly(0, 1);
  PutWindowAt(0, 0);
  clock_.Advance(1000);
  for (const platform::Picture& p : testing::StartPictures(d)) {
    backend_.timeline().Show(clock_.Now(), p);
    clock_.Advance(testing::kStartStateMs);
  }
  ASSERT_TRUE(core_.tracker.EmitTimer().enabled);
  backend_.CloseGameWindow();
  clock_.Advance(1000);
  EXPECT_FALSE(core_.tracker.EmitTimer().enabled);
  // The start timer must stop too: with kNoWindow the tracker reads the desktop, and a running
  // timer would look for a deal there.
  EXPECT_FALSE(core_.tracker.StartTimer().enabled);
  EXPECT_EQ(core_.tracker.model().CardsLeft, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(core_.tracker.game_window(), platform::kNoWindow);
}

// The game closed and opened again between two searches is another window: the deal on the old
// one ends as the window lost, and game start runs afresh on the new one.
TEST_F(GameWindowTrackingTest, AGameWindowReplacedBetweenTwoSearchesEndsTheDealAndStartsAfresh) {
  std::vector<DealEnd> resets;
  core_.tracker.SetResetObserver(
      [&](const DealModel&, DealEnd reason) { resets.push_back(reason); });
  const testing::DealScript d = testing::StartOnly(0, 1);
  PutWindowAt(0, 0);
  clock_.Advance(1000);
  const platform::WindowHandle first = core_.window.GameWnd();
  for (const platform::Picture& p : testing::StartPictures(d)) {
    backend_.timeline().Show(clock_.Now(), p);
    clock_.Advance(testing::kStartStateMs);
  }
  ASSERT_TRUE(core_.tracker.EmitTimer().enabled);
  // The new window shows no table yet.
  backend_.timeline().Show(clock_.Now(),
                           testing::TablePicture(kClient153.client_size.width,
                                                 kClient153.client_size.height, {128, 128, 128})
                               .picture());
  backend_.ShowGameWindow(kClient153.caption, {0, 0, 800, 600}, /*new_window=*/true);
  clock_.Advance(1000);
  EXPECT_EQ(resets, std::vector<DealEnd>{DealEnd::kWindowLost});
  EXPECT_NE(core_.window.GameWnd(), first);
  EXPECT_TRUE(core_.window.GameFound());
  EXPECT_FALSE(core_.tracker.EmitTimer().enabled);
  EXPECT_TRUE(core_.tracker.StartTimer().enabled) << "game start runs on the new window";
  EXPECT_EQ(core_.tracker.game_window(), core_.window.GameWnd());
}

// The remembered place checked against the monitors as the window shows up: the right monitor
// of two unplugged since, or a record of random bytes, would leave it off every monitor. The
// place it is brought to is what the next start finds.
TEST(GameWindowOnMonitors, ARememberedPlaceOffTheMonitorsIsBroughtOntoTheNearestAndKept) {
  constexpr Rect kLeft{0, 0, 1920, 1080};
  constexpr Rect kRight{1920, 0, 3840, 1080};
  struct Case {
    const char* what;
    PosRecord remembered;
    std::vector<Rect> monitors;
    Point placed;
  };
  const Case cases[] = {
      {"on the monitor there", {400, 50}, {kLeft}, {400, 50}},
      {"on the right monitor, both there", {2500, 50}, {kLeft, kRight}, {2500, 50}},
      {"on the right monitor, gone", {2500, 50}, {kLeft}, {1120, 50}},
      {"a sliver at the right edge", {1904, 8}, {kLeft}, {1120, 8}},
      {"random bytes, above and left", {-414, -74}, {kLeft}, {0, 0}},
      {"random bytes, far below", {9000, 30000}, {kLeft}, {1120, 480}},
      {"title bar under a panel at the top", {400, 10}, {{0, 32, 1920, 1080}}, {400, 32}},
      {"no monitors known", {-414, -74}, {}, {-414, -74}},
  };
  for (const Case& c : cases) {
    VirtualClock clock;
    platform::PictureBackend backend([&clock] { return clock.Now(); });
    backend.SetMonitorWorkAreas(c.monitors);
    MemorySettings settings;
    settings.Write(SettingsRecord::kGameWindow, c.remembered);
    HeadlessDisplay display;
    HeadlessWindows windows;
    CounterCore core(backend, settings, display, windows);
    core.AddTimersTo(clock);
    backend.ShowGameWindow(kClient153.caption, {700, 300, 1500, 900});
    clock.Advance(1000);
    EXPECT_EQ(backend.moves(), std::vector<Point>{c.placed}) << c.what;
    core.window.SavePosition();  // as the counter closes, before any sample
    const PosRecord kept = settings.Read(SettingsRecord::kGameWindow);
    EXPECT_EQ((Point{kept.x, kept.y}), c.placed) << c.what;
  }
}

TEST_F(GameWindowTrackingTest, AMonitorGoneWhileTheGameShowsOnItBringsTheWindowBack) {
  backend_.SetMonitorWorkAreas({{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}});
  settings_.Write(SettingsRecord::kGameWindow, {2500, 100});
  PutWindowAt(0, 0);
  clock_.Advance(2000);
  ASSERT_EQ(WindowAt(), (Point{2500, 100}));
  core_.window.FitToMonitors();
  EXPECT_EQ(WindowAt(), (Point{2500, 100})) << "both monitors still there";

  backend_.SetMonitorWorkAreas({{0, 0, 1920, 1080}});
  core_.window.FitToMonitors();
  EXPECT_EQ(WindowAt(), (Point{1120, 100}));
  backend_.CloseGameWindow();
  clock_.Advance(1000);
  EXPECT_EQ(settings_.Read(SettingsRecord::kGameWindow), (PosRecord{1120, 100}));
}

// Windows parks a minimised window at (-32000, -32000): that is no place to bring back.
TEST_F(GameWindowTrackingTest, AMinimisedWindowIsLeftWhereTheSystemParkedIt) {
  backend_.SetMonitorWorkAreas({{0, 0, 1920, 1080}});
  PutWindowAt(0, 0);
  clock_.Advance(1000);
  PutWindowAt(-32000, -32000);
  core_.window.FitToMonitors();
  EXPECT_EQ(WindowAt(), (Point{-32000, -32000}));
}

}  // namespace
}  // namespace ddz
