// The history and replay windows in the whole counter: loaded at start where their records say,
// following a deal from the tracker, closed and opened again from the main window, loaded again
// hidden by a reset, and saved in their turn when the program ends. On the virtual clock, with
// fake toolkit windows that share one screen cursor.
#include "shell/companions.h"

#include <gtest/gtest.h>

#include "board/main_scene.h"
#include "button_points.h"
#include "deal_script.h"
#include "fake_window_host.h"
#include "platform/picture/picture_backend.h"
#include "recognition/client_layout.h"
#include "sample_deals.h"
#include "shell/counter_app.h"
#include "window_rows.h"

namespace ddz::testing {
namespace {

using history::HistoryWindow;
using replay::ReplayWindow;

// Records in memory that note the order of every write.
class LoggedSettings : public MemorySettings {
 public:
  std::vector<int> writes;
  void Write(SettingsRecord record, PosRecord value) override {
    writes.push_back(static_cast<int>(record));
    MemorySettings::Write(record, value);
  }
};

// Seat 1 is landlord; the log follows the script turn for turn: seat 1's rocket is logged with
// the two passes that follow it on the table.
constexpr const char* kSeat1AfterTurn12 = "3 3 | B s | A A A 4 | 2";
constexpr const char* kSeat2AfterTurn12 = "Q Q Q Q | 7";

class CompanionsTest : public ::testing::Test {
 protected:
  CompanionsTest() {
    settings.Write(SettingsRecord::kHistoryWindow, {1500, 9000});  // 100, 600 pixels
    settings.Write(SettingsRecord::kReplayWindow, {9000, 9000});   // 600, 600
    app.main_window().AttachHost(main_host);
    companions.AttachHosts({&history_host, &replay_host, &insight_host, &record_host});
    companions.AttachStripHost(strip_host);
    app.AddTimersTo(clock);
    companions.AddTimersTo(clock);
    app.Load();
    backend.ShowGameWindow(kClient153.caption, {175, 8, 175 + 1006, 8 + 629});
    clock.AdvanceTo(1000);
    settings.writes.clear();
  }

  // Puts the deal's pictures on the timeline from now on; with `held_after` turns only, and the
  // table left without an end, as a deal in the middle of its play.
  void LoadDeal(DealScript deal, std::optional<std::size_t> held_after = std::nullopt) {
    if (held_after) {
      deal.turns.resize(*held_after);
      deal.end_screen = false;
    }
    deal_start_ = clock.Now();
    for (auto& [at, picture] : TimedPictures(deal, deal_start_)) {
      backend.timeline().Show(at, std::move(picture));
    }
  }
  // Runs until 150 ms into the picture of turn `turn`.
  void RunToTurn(std::size_t turn) {
    clock.AdvanceTo(deal_start_ + 6 * kStartStateMs + static_cast<std::int64_t>(turn) * kTurnMs +
                    150);
  }

  // The pointer over one window, in its own pixels: a move, a hover tick, a press and a release.
  void Click(scene::SceneWindow& window, FakeWindowHost& host, scene::Point p) {
    cursor = {host.position.x + p.x, host.position.y + p.y};
    window.OnMouseMove(p);
    clock.Advance(100);
    window.OnPress(p);
    window.OnRelease(p);
  }
  void ClickMainButton(int button) {
    Click(app.main_window(), main_host, OnButton(layout::main_window::kButtons, button));
  }
  void CloseHistoryByItsButton() {
    Click(companions.history(), history_host,
          OnButton(layout::history_window::kButtons, layout::history_window::kClose));
  }
  void CloseReplayByItsButton() {
    Click(companions.replay(), replay_host,
          OnButton(layout::replay_window::kButtons, layout::replay_window::kClose));
  }
  void ClickReplayButton(int button) {
    const scene::Point cell =
        replay::replay_layout::ButtonCell(replay::replay_layout::Button(button));
    Click(companions.replay(), replay_host, {cell.x + 10, cell.y + 10});
  }

  std::string Row(int seat) { return HistoryRow(companions.history().scene(), seat); }
  std::string Box(int seat) { return ReplayBox(companions.replay().scene(), seat); }
  const DealModel& model() const { return app.model(); }
  ReplayWindow& replay() { return companions.replay(); }

  LoggedSettings settings;
  VirtualClock clock;
  platform::PictureBackend backend{[this] { return clock.Now(); }};
  scene::Point cursor{1500, 1000};
  ScreenHost main_host{cursor};
  ScreenHost history_host{cursor};
  ScreenHost replay_host{cursor};
  ScreenHost insight_host{cursor};
  ScreenHost record_host{cursor};
  ScreenHost strip_host{cursor};
  MemoryPreferences preferences;
  Companions companions{settings, preferences};
  int quits = 0;
  CounterApp app{backend, settings, companions, [this] { ++quits; }};
  std::int64_t deal_start_ = 0;
};

TEST_F(CompanionsTest, AtStartBothWindowsOpenWhereTheirRecordsSay) {
  for (FakeWindowHost* host : {&history_host, &replay_host}) {
    EXPECT_TRUE(host->shown);
    EXPECT_TRUE(host->layered);
  }
  EXPECT_EQ(history_host.position, (scene::Point{100, 600}));
  EXPECT_EQ(replay_host.position, (scene::Point{600, 600}));
  EXPECT_TRUE(companions.DetailOpen());
  EXPECT_TRUE(companions.PlayerOpen());
  EXPECT_TRUE(replay().FollowsGame());
}

TEST_F(CompanionsTest, TheHistoryShowsEachPlayAsItIsLoggedAndEmptiesAtTheDealsEnd) {
  LoadDeal(FarmerDeal());
  RunToTurn(0);
  EXPECT_EQ(Row(1), "3 3");
  RunToTurn(12);
  EXPECT_EQ(Row(1), kSeat1AfterTurn12);
  EXPECT_EQ(Row(2), kSeat2AfterTurn12);
  RunToTurn(16);  // the landlord's last play ends the deal
  EXPECT_EQ(model().LogCount, 0);
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(2), "");
}

TEST_F(CompanionsTest, TickedTheReplayFollowsTheGameAndAPausedOneRunsAgainOnTheNextTurn) {
  LoadDeal(FarmerDeal(), 8);
  RunToTurn(0);
  EXPECT_TRUE(replay().tmrShow.enabled) << "the first logged turn starts it";
  RunToTurn(3);
  ClickReplayButton(replay::replay_layout::kPause);
  ASSERT_FALSE(replay().tmrShow.enabled);
  const int paused_at = replay().ReplayPos();
  RunToTurn(5);  // the table's two passes after the rocket were logged with it
  EXPECT_FALSE(replay().tmrShow.enabled);
  RunToTurn(6);
  EXPECT_TRUE(replay().tmrShow.enabled) << "a turn logged while paused";
  clock.Advance(10000);  // the deal is held after turn 7: the replay catches up and stops
  EXPECT_GT(replay().ReplayPos(), paused_at);
  EXPECT_EQ(replay().ReplayPos(), 8);
  EXPECT_FALSE(replay().tmrShow.enabled);
  EXPECT_EQ(Box(1), "A A A 4");  // turn 6
  EXPECT_EQ(Box(2), "Q Q Q Q");  // turn 7, the bomb
  EXPECT_EQ(Box(0), "") << "the own seat plays next";
}

TEST_F(CompanionsTest, UntickedTheReplayLeavesNewTurnsAlone) {
  Click(replay(), replay_host, {408, 66});
  ASSERT_FALSE(replay().FollowsGame());
  LoadDeal(FarmerDeal(), 8);
  RunToTurn(7);
  EXPECT_EQ(model().LogCount, 8);
  EXPECT_FALSE(replay().tmrShow.enabled);
  EXPECT_EQ(replay().ReplayPos(), 0);
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(Box(seat), "") << seat;
  ClickReplayButton(replay::replay_layout::kPlay);  // the user plays it by hand
  clock.Advance(500);
  EXPECT_EQ(Box(1), "3 3");
}

TEST_F(CompanionsTest, ClosingAWindowSavesItsPlaceAndTheMainWindowsButtonBringsItBack) {
  history_host.position = {130, 420};
  CloseHistoryByItsButton();
  EXPECT_FALSE(history_host.shown);
  EXPECT_FALSE(companions.DetailOpen());
  EXPECT_EQ(settings.writes, std::vector<int>{2});
  EXPECT_EQ(settings.Read(SettingsRecord::kHistoryWindow), (PosRecord{1950, 6300}));

  // While it is closed the deal goes on without it; opened, it shows every play so far at once.
  LoadDeal(FarmerDeal(), 13);
  RunToTurn(12);
  EXPECT_EQ(Row(1), "");
  history_host.position = {0, 0};
  ClickMainButton(2);
  EXPECT_TRUE(history_host.shown);
  EXPECT_EQ(history_host.raises, 1);
  EXPECT_EQ(history_host.position, (scene::Point{130, 420}));
  EXPECT_TRUE(companions.DetailOpen());
  EXPECT_EQ(Row(1), kSeat1AfterTurn12);
  EXPECT_EQ(Row(2), kSeat2AfterTurn12);
}

TEST_F(CompanionsTest, AReplayOpenedMidDealReplaysItFromTheFirstTurn) {
  CloseReplayByItsButton();
  EXPECT_FALSE(replay_host.shown);
  EXPECT_FALSE(companions.PlayerOpen());
  LoadDeal(FarmerDeal(), 8);
  RunToTurn(7);
  ClickMainButton(3);
  EXPECT_TRUE(replay_host.shown);
  EXPECT_EQ(replay().ReplayPos(), 0);
  EXPECT_TRUE(replay().tmrShow.enabled);
  clock.Advance(500);
  EXPECT_EQ(Box(1), "3 3");
  EXPECT_EQ(replay().ReplayPos(), 1);
}

TEST_F(CompanionsTest, AResetLoadsAClosedWindowAgainHiddenAndItKeepsItsRowsCurrent) {
  CloseHistoryByItsButton();
  CloseReplayByItsButton();
  ClickMainButton(1);  // restart counting
  EXPECT_TRUE(companions.DetailOpen());
  EXPECT_TRUE(companions.PlayerOpen());
  EXPECT_FALSE(history_host.shown);
  EXPECT_FALSE(replay_host.shown);
  EXPECT_EQ(history_host.position, (scene::Point{100, 600})) << "placed from its record";

  LoadDeal(FarmerDeal(), 13);
  RunToTurn(12);
  EXPECT_EQ(Row(1), kSeat1AfterTurn12) << "kept current while hidden";
  EXPECT_GT(replay().ReplayPos(), 0) << "following while hidden";
  ClickMainButton(2);
  EXPECT_TRUE(history_host.shown);
  EXPECT_EQ(Row(2), kSeat2AfterTurn12);
}

TEST_F(CompanionsTest, AWindowManagersCloseClosesOnlyThatWindow) {
  replay_host.position = {50, 60};
  replay().OnCloseRequest();
  EXPECT_FALSE(replay_host.shown);
  EXPECT_FALSE(companions.PlayerOpen());
  EXPECT_EQ(settings.Read(SettingsRecord::kReplayWindow), (PosRecord{750, 900}));
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(history_host.shown);
  app.BringToFront();
  EXPECT_EQ(history_host.raises, 1);
  EXPECT_EQ(replay_host.raises, 0) << "a closed window stays closed";
}

TEST_F(CompanionsTest, TheProgramsEndSavesTheMainWindowFirstThenHistoryThenReplay) {
  history_host.position = {10, 20};
  replay_host.position = {2200, -5};
  clock.AdvanceTo(2000);  // the game window's place sampled
  settings.writes.clear();
  app.CloseProgram();
  EXPECT_EQ(settings.writes, (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(settings.Read(SettingsRecord::kHistoryWindow), (PosRecord{150, 300}));
  EXPECT_EQ(settings.Read(SettingsRecord::kReplayWindow), (PosRecord{32767, -75}))
      << "clamped to the record's range";
  EXPECT_FALSE(history_host.shown);
  EXPECT_FALSE(replay_host.shown);
  EXPECT_FALSE(replay().tmrShow.enabled);
}

TEST_F(CompanionsTest, AWindowTheUserClosedIsNotSavedAgainAtTheEnd) {
  CloseReplayByItsButton();
  settings.writes.clear();
  app.CloseProgram();
  EXPECT_EQ(settings.writes, (std::vector<int>{1, 2}));
}

TEST_F(CompanionsTest, TheInsightButtonOpensAndClosesTheWindowWhichKeepsItsPlaceInThePreferences) {
  EXPECT_FALSE(companions.InsightOpen()) << "closed until the player first opens it";
  EXPECT_FALSE(insight_host.shown);
  ClickMainButton(layout::main_window::kInsight);
  EXPECT_TRUE(insight_host.shown);
  EXPECT_EQ(insight_host.position, kInsightDefaultPlace);
  EXPECT_EQ(preferences.GetInt(kInsightOpenKey), 1);

  insight_host.position = {640, -30};
  ClickMainButton(layout::main_window::kInsight);
  EXPECT_FALSE(insight_host.shown);
  EXPECT_FALSE(companions.InsightOpen());
  EXPECT_EQ(preferences.GetInt(kInsightXKey), 640);
  EXPECT_EQ(preferences.GetInt(kInsightYKey), -30);
  EXPECT_EQ(preferences.GetInt(kInsightOpenKey), 0);
  EXPECT_TRUE(settings.writes.empty()) << "the settings file keeps its four records only";

  insight_host.position = {0, 0};
  ClickMainButton(layout::main_window::kInsight);
  EXPECT_EQ(insight_host.position, (scene::Point{640, -30}));
  // Its own close button closes it as the main window's button does.
  Click(companions.insight(), insight_host,
        OnButton(layout::insight_window::kButtons, layout::insight_window::kClose));
  EXPECT_FALSE(insight_host.shown);
  EXPECT_EQ(preferences.GetInt(kInsightOpenKey), 0);
}

TEST_F(CompanionsTest, AnInsightWindowOpenAtTheEndOpensAgainAtTheNextStart) {
  ClickMainButton(layout::main_window::kInsight);
  insight_host.position = {300, 400};
  app.CloseProgram();
  EXPECT_FALSE(insight_host.shown);
  EXPECT_EQ(preferences.GetInt(kInsightOpenKey), 1);
  EXPECT_EQ(preferences.GetInt(kInsightXKey), 300);

  ScreenHost main2{cursor}, history2{cursor}, replay2{cursor}, insight2{cursor}, record2{cursor};
  Companions again{settings, preferences};
  CounterApp app2{backend, settings, again, [] {}};
  app2.main_window().AttachHost(main2);
  again.AttachHosts({&history2, &replay2, &insight2, &record2});
  app2.Load();
  EXPECT_TRUE(insight2.shown);
  EXPECT_EQ(insight2.position, (scene::Point{300, 400}));
}

TEST_F(CompanionsTest, TheOpenInsightWindowFollowsTheDealAndAResetEmptiesIt) {
  ClickMainButton(layout::main_window::kInsight);
  const scene::Scene& shown = companions.insight().scene();
  const auto count_of_seat_1 = [&shown] {
    return shown.image(shown.Get(insight_window::kImgCount, 1)).picture;
  };
  LoadDeal(FarmerDeal());
  RunToTurn(0);
  EXPECT_EQ(count_of_seat_1().art, scene::Art::kCount);
  EXPECT_EQ(count_of_seat_1().index, model().CardsLeft[1]);
  RunToTurn(12);
  EXPECT_EQ(count_of_seat_1().index, model().CardsLeft[1]) << "kept current turn by turn";
  RunToTurn(16);  // the landlord's last play ends the deal
  EXPECT_EQ(count_of_seat_1(), scene::PictureId{});
}

// The count strip beside the main window's board: each rank's number is the number of that rank's
// cards the board still shows, turn by turn, and the reset that fills the board again empties it.
TEST_F(CompanionsTest, TheStripCountsWhatTheBoardShowsAndAResetEmptiesBoth) {
  const scene::Scene& board = app.main_window().scene();
  const scene::Scene& strip = companions.strip().scene();
  const auto board_cards = [&board](int rank) {
    int n = 0;
    for (const scene::SceneImage& image : board.images()) {
      n += image.name == board::kImgRMCard && image.shown &&
           CardRankOf(static_cast<CardCode>(image.index)) == rank;
    }
    return n;
  };
  const auto strip_number = [&strip](int rank) {
    return strip.image(strip.Get(strip::kImgLeft, rank)).picture;
  };
  LoadDeal(FarmerDeal());
  for (const std::size_t turn : {0u, 5u, 12u}) {
    RunToTurn(turn);
    SCOPED_TRACE("turn " + std::to_string(turn));
    for (int rank = 3; rank <= 17; ++rank) {
      EXPECT_EQ(strip_number(rank).index, board_cards(rank)) << "rank " << rank;
      EXPECT_NE(strip_number(rank), scene::PictureId{}) << "rank " << rank;
    }
  }
  EXPECT_TRUE(strip_host.shown) << "docked, it shows once the game window is sampled";
  EXPECT_EQ(strip_host.position.y, 8 + 629 + layout::strip_window::kDockGap);
  RunToTurn(16);  // the landlord's last play ends the deal
  for (int rank = 3; rank <= 17; ++rank) {
    EXPECT_EQ(board_cards(rank), rank >= 16 ? 1 : 4);
    EXPECT_EQ(strip_number(rank), scene::PictureId{}) << "rank " << rank;
  }
}

// The strip mark on the main window's title strip hides the strip and shows it again, and the
// preferences keep which.
TEST_F(CompanionsTest, TheMainWindowsStripMarkHidesAndShowsTheStrip) {
  clock.Advance(2000);
  ASSERT_TRUE(strip_host.shown) << "open for a new player";
  ClickMainButton(layout::main_window::kStrip);
  EXPECT_FALSE(strip_host.shown);
  EXPECT_FALSE(companions.StripOpen());
  EXPECT_EQ(preferences.GetInt(strip::kStripOpenKey), std::optional<int>(0));
  ClickMainButton(layout::main_window::kStrip);
  EXPECT_TRUE(strip_host.shown);
  EXPECT_EQ(preferences.GetInt(strip::kStripOpenKey), std::optional<int>(1));
}

// An undocked strip is one of the windows others keep clear of, but not of itself: dragged partly
// off the screen, it comes back onto it as little as it takes when the monitors change.
TEST_F(CompanionsTest, AnUndockedStripLeftPartlyOffTheScreenComesBackAsLittleAsItTakes) {
  clock.Advance(2000);
  ASSERT_TRUE(strip_host.shown);
  strip_host.position = {1700, 800};  // dragged
  strip_host.work_areas = {{0, 0, 1920, 1080}};
  app.FitToMonitors();
  EXPECT_FALSE(companions.StripDocked());
  EXPECT_EQ(strip_host.position, (scene::Point{1920 - 464, 800}));
  EXPECT_EQ(companions.ShownPlaces().back(), (scene::Rect{1456, 800, 1920, 860}));
}

// The windows' first places, before the player has moved any: opened there, the insight window
// must not lie under another, least of all under the game window, which the counter keeps above
// every other window.
TEST(FirstPlaces, TheInsightWindowsIsClearOfTheOtherWindowsAndOfTheGameWindow) {
  const auto box = [](scene::Point corner, scene::Size size) {
    return scene::Rect{corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  };
  const auto overlap = [](const scene::Rect& a, const scene::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  const PosRecord game = DefaultRecord(SettingsRecord::kGameWindow);  // pixels, not twips
  // The stand-in's window with its frame under a window manager, as big as the client's.
  const std::pair<const char*, scene::Rect> others[] = {
      {"main",
       box(PixelsOf(DefaultRecord(SettingsRecord::kMainWindow)), layout::main_window::kSize)},
      {"history",
       box(PixelsOf(DefaultRecord(SettingsRecord::kHistoryWindow)), layout::history_window::kSize)},
      {"replay",
       box(PixelsOf(DefaultRecord(SettingsRecord::kReplayWindow)), layout::replay_window::kSize)},
      {"game", box({game.x, game.y}, {1006, 629})},
  };
  const scene::Rect insight = box(kInsightDefaultPlace, layout::insight_window::kSize);
  for (const auto& [name, rect] : others) {
    EXPECT_FALSE(overlap(insight, rect))
        << "the insight window lies over the " << name << " window";
  }
}

}  // namespace
}  // namespace ddz::testing
