// The counter's windows on the monitors present: places kept from two monitors when one has gone,
// or read from a damaged settings file, brought back as the counter starts and when the monitors
// change, and saved so; and the first places of a first start, laid out so that no window lies
// over another or under the game window at any scale, on small screens too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "clock/virtual_clock.h"
#include "fake_window_host.h"
#include "layout/history_window_layout.h"
#include "layout/main_window_layout.h"
#include "layout/replay_window_layout.h"
#include "platform/picture/picture_backend.h"
#include "recognition/client_layout.h"
#include "shell/companions.h"
#include "shell/counter_app.h"
#include "shell/first_places.h"

namespace ddz::testing {
namespace {

using scene::Point;
using scene::Rect;
using scene::Size;

constexpr Rect kLeft{0, 0, 1920, 1080};
constexpr Rect kRight{1920, 0, 3840, 1080};

Rect At(Point p, Size s) {
  return {p.x, p.y, p.x + s.width, p.y + s.height};
}

bool Within(const Rect& r, const Rect& area) {
  return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
         r.bottom <= area.bottom;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Each window lies wholly on `monitor`, and none over another.
void ExpectOnAndApart(const std::vector<std::pair<std::string, Rect>>& windows,
                      const Rect& monitor) {
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const auto& [name, r] = windows[i];
    EXPECT_TRUE(Within(r, monitor)) << name << " at " << r.left << "," << r.top;
    for (std::size_t j = i + 1; j < windows.size(); ++j) {
      EXPECT_FALSE(Overlap(r, windows[j].second)) << name << " over " << windows[j].first;
    }
  }
}

// The whole counter on fake toolkit windows that all see the same monitors.
class MonitorsTest : public ::testing::Test {
 protected:
  MonitorsTest() {
    app.main_window().AttachHost(main_host);
    companions.AttachHosts({&history_host, &replay_host, &insight_host, &record_host});
    app.AddTimersTo(clock);
    companions.AddTimersTo(clock);
  }
  std::vector<FakeWindowHost*> hosts() {
    return {&main_host, &history_host, &replay_host, &insight_host, &record_host};
  }
  void SetMonitors(const std::vector<Rect>& areas) {
    for (FakeWindowHost* host : hosts()) host->work_areas = areas;
    backend.SetMonitorWorkAreas(areas);
  }
  void Start() {
    app.Load();
    backend.ShowGameWindow(kClient153.caption, {700, 300, 1706, 929});
    clock.AdvanceTo(1000);
  }
  // Every window of the counter shown, and the game window, on the screen as one window each.
  std::vector<std::pair<std::string, Rect>> ShownWindows() {
    std::vector<std::pair<std::string, Rect>> shown;
    const std::pair<const char*, FakeWindowHost*> named[] = {
        {"main", &main_host},       {"history", &history_host}, {"replay", &replay_host},
        {"insight", &insight_host}, {"record", &record_host},
    };
    const Size sizes[] = {layout::main_window::kSize, layout::history_window::kSize,
                          layout::replay_window::kSize, companions.insight().scene().size(),
                          companions.record().scene().size()};
    for (std::size_t i = 0; i < std::size(named); ++i) {
      if (named[i].second->shown)
        shown.emplace_back(named[i].first, At(named[i].second->position, sizes[i]));
    }
    if (const auto game = backend.WindowRect(core().window.GameWnd()))
      shown.emplace_back("game", *game);
    return shown;
  }
  CounterCore& core() { return app.core(); }
  Point Kept(SettingsRecord record) { return PixelsOf(settings.Read(record)); }

  MemorySettings settings;
  VirtualClock clock;
  platform::PictureBackend backend{[this] { return clock.Now(); }};
  scene::Point cursor{1500, 1000};
  ScreenHost main_host{cursor}, history_host{cursor}, replay_host{cursor}, insight_host{cursor},
      record_host{cursor};
  MemoryPreferences preferences;
  Companions companions{settings, preferences};
  CounterApp app{backend, settings, companions, [] {}};
};

// The player's places on the right of two monitors, the counter started again with the left one
// alone: each window comes onto it whole, none over another nor under the game window, and those
// places are what the close saves.
TEST_F(MonitorsTest, PlacesKeptOnAMonitorThatHasGoneComeOntoTheOneLeftAndAreSavedSo) {
  settings.Write(SettingsRecord::kMainWindow, TwipsRecordOf({2184, 8}));  // the records' limit
  settings.Write(SettingsRecord::kHistoryWindow, TwipsRecordOf({2100, 650}));
  settings.Write(SettingsRecord::kReplayWindow, TwipsRecordOf({2184, 760}));
  settings.Write(SettingsRecord::kGameWindow, {2184, 8});
  preferences.SetInt(kInsightXKey, 3000);
  preferences.SetInt(kInsightYKey, 650);
  preferences.SetInt(kInsightOpenKey, 1);
  SetMonitors({kLeft});
  Start();
  const auto shown = ShownWindows();
  ASSERT_EQ(shown.size(), 5U);
  ExpectOnAndApart(shown, kLeft);
  const Rect game = *backend.WindowRect(core().window.GameWnd());

  app.CloseProgram();
  EXPECT_EQ(Kept(SettingsRecord::kMainWindow), main_host.position);
  EXPECT_EQ(Kept(SettingsRecord::kHistoryWindow), history_host.position);
  EXPECT_EQ(Kept(SettingsRecord::kReplayWindow), replay_host.position);
  EXPECT_EQ(settings.Read(SettingsRecord::kGameWindow), ClampedRecord(game.left, game.top));
  EXPECT_EQ(preferences.GetInt(kInsightXKey), insight_host.position.x);
  EXPECT_EQ(preferences.GetInt(kInsightYKey), insight_host.position.y);
}

// Sixteen random bytes for a settings file: wherever they put the windows, each shows whole on a
// laptop's screen; one whose title strip shows (the second file's replay window) stays.
TEST_F(MonitorsTest, ASettingsFileOfRandomBytesLeavesEveryWindowOnTheScreen) {
  const PosRecord records[][4] = {
      {{-6210, -1110}, {-31000, 32000}, {32767, -32768}, {-414, -74}},
      {{24000, 700}, {-15, 16000}, {9000, 9000}, {30000, -30000}},
  };
  constexpr Rect kScreen{0, 0, 1366, 768};
  for (const auto& r : records) {
    MemorySettings memory;
    for (int n = 0; n < kSettingsRecords; ++n) {
      memory.Write(static_cast<SettingsRecord>(n + 1), r[n]);
    }
    VirtualClock virtual_clock;
    platform::PictureBackend screen([&virtual_clock] { return virtual_clock.Now(); });
    screen.SetMonitorWorkAreas({kScreen});
    FakeWindowHost main, history, replay, insight, record;
    for (FakeWindowHost* h : {&main, &history, &replay, &insight, &record}) {
      h->work_areas = {kScreen};
    }
    MemoryPreferences prefs;
    Companions windows(memory, prefs);
    CounterApp counter(screen, memory, windows, [] {});
    counter.main_window().AttachHost(main);
    windows.AttachHosts({&history, &replay, &insight, &record});
    counter.AddTimersTo(virtual_clock);
    counter.Load();
    screen.ShowGameWindow(kClient153.caption, {0, 0, 1006, 629});
    virtual_clock.AdvanceTo(1000);
    const auto game = screen.WindowRect(counter.core().window.GameWnd());
    ASSERT_TRUE(game);
    const std::pair<const char*, Rect> placed[] = {
        {"main", At(main.position, layout::main_window::kSize)},
        {"history", At(history.position, layout::history_window::kSize)},
        {"replay", At(replay.position, layout::replay_window::kSize)},
        {"game", *game}};
    for (const auto& [name, rect] : placed) {
      EXPECT_TRUE(Within(rect, kScreen)) << name << " at " << rect.left << "," << rect.top;
    }
    if (r[2] == PosRecord{9000, 9000}) {
      EXPECT_EQ(replay.position, (Point{600, 600}));
    }
  }
}

TEST_F(MonitorsTest, AMonitorTakenAwayWhileTheCounterRunsBringsItsWindowsBack) {
  settings.Write(SettingsRecord::kMainWindow, TwipsRecordOf({2000, 8}));
  settings.Write(SettingsRecord::kHistoryWindow, TwipsRecordOf({2200, 650}));
  settings.Write(SettingsRecord::kReplayWindow, TwipsRecordOf({100, 650}));
  settings.Write(SettingsRecord::kGameWindow, {2400, 8});
  SetMonitors({kLeft, kRight});
  Start();
  EXPECT_EQ(main_host.position, (Point{2000, 8})) << "on the right monitor, still there";
  app.FitToMonitors();
  EXPECT_EQ(main_host.position, (Point{2000, 8})) << "nothing changed";

  SetMonitors({kLeft});
  app.FitToMonitors();
  ExpectOnAndApart(ShownWindows(), kLeft);
  EXPECT_EQ(main_host.position, (Point{1920 - 161, 8}));
  EXPECT_EQ(replay_host.position, (Point{100, 650})) << "on the monitor left: stays";
  const Rect game = *backend.WindowRect(core().window.GameWnd());
  app.CloseProgram();
  EXPECT_EQ(Kept(SettingsRecord::kMainWindow), main_host.position);
  EXPECT_EQ(Kept(SettingsRecord::kHistoryWindow), history_host.position);
  EXPECT_EQ(settings.Read(SettingsRecord::kGameWindow), ClampedRecord(game.left, game.top));
}

// A monitor at a display scale, as the Windows host sees it: the logic's units are the screen's
// pixels divided by the scale, from the monitor's corner at (0, 0).
class ScaledHost : public FakeWindowHost {
 public:
  ScaledHost(Size screen, int dpi, int panel) : dpi_(dpi) {
    work_areas = {{0, 0, Logical(screen.width), Logical(screen.height - panel)}};
  }
  Point ToScreenPixels(Point p) override { return {Device(p.x), Device(p.y)}; }
  Point FromScreenPixels(Point p) override { return {Logical(p.x), Logical(p.y)}; }
  int Device(int v) const { return static_cast<int>(std::lround(v * dpi_ / 96.0)); }
  int Logical(int v) const { return static_cast<int>(std::lround(v * 96.0 / dpi_)); }
  // A window's pixels on the screen: its corner scaled, its size scaled up as it is painted.
  Rect DeviceRect(Point p, Size s) const {
    const auto up = [this](int v) { return static_cast<int>(std::ceil(v * dpi_ / 96.0 - 1e-9)); };
    return {Device(p.x), Device(p.y), Device(p.x) + up(s.width), Device(p.y) + up(s.height)};
  }

 private:
  int dpi_;
};

TEST(FirstPlaces, NoWindowLiesOverAnotherOrUnderTheGameWindowAtAnyScale) {
  struct Case {
    Size screen;
    int dpi;
    int panel;  // a task bar at the screen's foot
  };
  const Case cases[] = {
      {{1280, 1024}, 96, 0},  {{1366, 768}, 96, 0},    {{1366, 768}, 96, 32},
      {{1920, 1080}, 96, 40}, {{1280, 1024}, 120, 0},  {{1920, 1080}, 120, 40},
      {{1280, 1024}, 144, 0}, {{1920, 1080}, 144, 0},  {{1920, 1080}, 144, 48},
      {{2560, 1440}, 192, 0}, {{3840, 2160}, 192, 64},
  };
  for (const Case& c : cases) {
    ScaledHost host(c.screen, c.dpi, c.panel);
    const FirstPlaces first = LayOutFirstPlaces(host);
    const Rect screen{0, 0, c.screen.width, c.screen.height - c.panel};
    // The game window as large as the stand-in's with its frame.
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + " less " +
                 std::to_string(c.panel) + " at " + std::to_string(c.dpi) + " dpi");
    ExpectOnAndApart({{"main", host.DeviceRect(first.main, layout::main_window::kSize)},
                      {"history", host.DeviceRect(first.history, layout::history_window::kSize)},
                      {"replay", host.DeviceRect(first.replay, layout::replay_window::kSize)},
                      {"game", At(first.game, {1006, 629})}},
                     screen);
  }
}

// On the screens the counter was first made for, the first places are the ones it always had.
TEST(FirstPlaces, AtOneHundredPercentOnALargeEnoughScreenTheyAreTheClassicOnes) {
  for (const Size screen : {Size{1280, 1024}, Size{1366, 768}, Size{1920, 1080}}) {
    ScaledHost host(screen, 96, 0);
    const FirstPlaces first = LayOutFirstPlaces(host);
    EXPECT_EQ(TwipsRecordOf(first.main), DefaultRecord(SettingsRecord::kMainWindow));
    EXPECT_EQ(TwipsRecordOf(first.history), DefaultRecord(SettingsRecord::kHistoryWindow));
    EXPECT_EQ(TwipsRecordOf(first.replay), DefaultRecord(SettingsRecord::kReplayWindow));
    EXPECT_EQ(ClampedRecord(first.game.x, first.game.y),
              DefaultRecord(SettingsRecord::kGameWindow));
  }
}

// The game window's first place follows the main window's width on the screen.
TEST(FirstPlaces, TheGameWindowGoesRightOfTheMainWindowAsTheScaleWidensIt) {
  const std::pair<int, Point> cases[] = {
      {96, {175, 8}}, {120, {217, 10}}, {144, {260, 12}}, {192, {344, 16}}};
  for (const auto& [dpi, game] : cases) {
    ScaledHost host({3840, 2160}, dpi, 0);
    EXPECT_EQ(LayOutFirstPlaces(host).game, game) << dpi << " dpi";
  }
}

// A first start: the laid-out places are the settings file's, and the windows open there.
TEST_F(MonitorsTest, AFirstStartKeepsTheLaidOutPlaces) {
  MemorySettings fresh(/*held=*/false);
  ScaledHost main(Size{1920, 1080}, 144, 0), history(Size{1920, 1080}, 144, 0),
      replay(Size{1920, 1080}, 144, 0), insight(Size{1920, 1080}, 144, 0),
      record(Size{1920, 1080}, 144, 0);
  MemoryPreferences prefs;
  Companions windows(fresh, prefs);
  CounterApp counter(backend, fresh, windows, [] {});
  counter.main_window().AttachHost(main);
  windows.AttachHosts({&history, &replay, &insight, &record});
  counter.Load();
  const FirstPlaces first = LayOutFirstPlaces(main);
  EXPECT_EQ(main.position, first.main);
  EXPECT_EQ(history.position, first.history);
  EXPECT_EQ(replay.position, first.replay);
  EXPECT_NE(first.history, PixelsOf(DefaultRecord(SettingsRecord::kHistoryWindow)))
      << "at 150% the default place would run off a 1080-pixel screen";
  EXPECT_EQ(fresh.Read(SettingsRecord::kHistoryWindow), TwipsRecordOf(first.history));
  EXPECT_EQ(fresh.Read(SettingsRecord::kGameWindow), (PosRecord{260, 12}));
}

}  // namespace
}  // namespace ddz::testing
