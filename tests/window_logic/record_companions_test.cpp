// The record window in the whole counter: opened and closed by the insight window's record
// button with its place and open flag in the preferences, fed by the deals the journal keeps,
// reading a journal folder on its own thread, and a row's deal replayed in the replay window
// without the live deal disturbing it. On the virtual clock, with fake toolkit windows that
// share one screen cursor.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "button_points.h"
#include "deal_script.h"
#include "fake_window_host.h"
#include "journal/journal_deal.h"
#include "platform/picture/picture_backend.h"
#include "recognition/client_layout.h"
#include "sample_deals.h"
#include "shell/companions.h"
#include "shell/counter_app.h"
#include "shell/record_keeper.h"
#include "window_rows.h"

namespace ddz::testing {
namespace {

namespace rec = layout::record_window;
namespace ins = layout::insight_window;
namespace rep = layout::replay_window;
using record_window::kImgNote;
using record_window::kImgRow;
using record_window::kImgTime;
using record_window::RowIndex;

// A deal the journal keeps: the own seat (0) the landlord, who plays a 3; the right-hand farmer
// a pair of 5s, both others pass, a 9; the left-hand farmer its last card, a 2: the landlord lost.
journal::JournalDeal PastDeal(std::string started) {
  DealReport report;
  report.end = DealEnd::kHandEmpty;
  report.landlord = 0;
  report.first_turn = 0;
  report.face_up = 30;
  report.base = {1, 25, 53};
  const auto play = [](int seat, std::vector<int> ranks) {
    ReportedTurn t;
    t.seat = seat;
    t.ranks = std::move(ranks);
    return t;
  };
  const auto pass = [](int seat) {
    ReportedTurn t;
    t.seat = seat;
    t.pass = true;
    return t;
  };
  report.turns = {play(0, {3}), play(1, {5, 5}), pass(2), pass(0), play(1, {9}), play(2, {15})};
  report.cards_left = {3, 14, 0};
  return journal::JournalDealOf(report, std::move(started));
}

class RecordCompanionsTest : public ::testing::Test {
 protected:
  RecordCompanionsTest() {
    app.main_window().AttachHost(main_host);
    companions.AttachHosts({&history_host, &replay_host, &insight_host, &record_host});
    app.AddTimersTo(clock);
    companions.AddTimersTo(clock);
  }
  void Start(std::optional<std::filesystem::path> folder = std::nullopt) {
    companions.ReadRecord(std::move(folder), [] { return std::string("2026-12-13"); });
    app.Load();
    backend.ShowGameWindow(kClient153.caption, {175, 8, 175 + 1006, 8 + 629});
    clock.AdvanceTo(1000);
  }

  void Click(scene::SceneWindow& window, FakeWindowHost& host, scene::Point p) {
    cursor = {host.position.x + p.x, host.position.y + p.y};
    window.OnMouseMove(p);
    clock.Advance(100);
    window.OnPress(p);
    window.OnRelease(p);
  }
  void OpenInsight() {
    Click(app.main_window(), main_host,
          OnButton(layout::main_window::kButtons, layout::main_window::kInsight));
  }
  void ClickRecordButton() {
    Click(companions.insight(), insight_host, OnButton(ins::kButtons, ins::kRecord));
  }
  void ClickRow(int row) {
    const scene::Rect band = rec::RowBand(row);
    Click(companions.record(), record_host, {band.left + 100, band.top + 10});
  }
  void ClickReplay(int button) { Click(replay(), replay_host, OnButton(rep::kButtons, button)); }
  void ClickFollowBox() {
    Click(replay(), replay_host, {rep::kMarkBox.left + 6, rep::kMarkBox.top + 5});
  }
  const scene::SceneImage& RecordImage(const char* name, int index = 0) {
    const scene::Scene& s = companions.record().scene();
    return s.image(s.Get(name, index));
  }
  std::string Box(int seat) { return ReplayBox(replay().scene(), seat); }
  replay::ReplayWindow& replay() { return companions.replay(); }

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

TEST_F(RecordCompanionsTest, TheInsightWindowsRecordButtonOpensAndClosesItAndItsPlaceIsKept) {
  Start();
  OpenInsight();
  EXPECT_FALSE(companions.RecordOpen());
  ClickRecordButton();
  EXPECT_TRUE(record_host.shown);
  EXPECT_EQ(record_host.position, kRecordDefaultPlace);
  EXPECT_EQ(preferences.GetInt(kRecordOpenKey), 1);
  EXPECT_TRUE(insight_host.shown) << "the insight window stays";

  record_host.position = {420, 380};
  ClickRecordButton();
  EXPECT_FALSE(record_host.shown);
  EXPECT_EQ(preferences.GetInt(kRecordXKey), 420);
  EXPECT_EQ(preferences.GetInt(kRecordYKey), 380);
  EXPECT_EQ(preferences.GetInt(kRecordOpenKey), 0);

  ClickRecordButton();
  record_host.position = {30, 40};
  app.CloseProgram();
  EXPECT_EQ(preferences.GetInt(kRecordOpenKey), 1) << "open as the program ended";

  // The next start opens it where it was.
  ScreenHost main2{cursor}, history2{cursor}, replay2{cursor}, insight2{cursor}, record2{cursor};
  Companions again{settings, preferences};
  CounterApp app2{backend, settings, again, [] {}};
  app2.main_window().AttachHost(main2);
  again.AttachHosts({&history2, &replay2, &insight2, &record2});
  again.ReadRecord(std::nullopt, [] { return std::string("2026-12-13"); });
  app2.Load();
  EXPECT_TRUE(record2.shown);
  EXPECT_EQ(record2.position, (scene::Point{30, 40}));
}

TEST_F(RecordCompanionsTest, TheRecordWindowsFirstPlaceIsClearOfTheOtherWindowsAndOnScreen) {
  const auto box = [](scene::Point corner, scene::Size size) {
    return scene::Rect{corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  };
  const auto overlap = [](const scene::Rect& a, const scene::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  const PosRecord game = DefaultRecord(SettingsRecord::kGameWindow);
  const std::pair<const char*, scene::Rect> others[] = {
      {"main",
       box(PixelsOf(DefaultRecord(SettingsRecord::kMainWindow)), layout::main_window::kSize)},
      {"history",
       box(PixelsOf(DefaultRecord(SettingsRecord::kHistoryWindow)), layout::history_window::kSize)},
      {"replay",
       box(PixelsOf(DefaultRecord(SettingsRecord::kReplayWindow)), layout::replay_window::kSize)},
      {"insight", box(kInsightDefaultPlace, ins::kSize)},
      {"game", box({game.x, game.y}, {1006, 629})},
  };
  const scene::Rect record = box(kRecordDefaultPlace, rec::kSize);
  for (const auto& [name, rect] : others) {
    EXPECT_FALSE(overlap(record, rect)) << "the record window lies over the " << name << " window";
  }
  EXPECT_GE(record.left, 0);
  EXPECT_LE(record.bottom, 1024);
  EXPECT_LE(record.right, 1280);
}

// A laptop's screen of 1366 x 768 less a panel of 32 at its foot: the insight and record windows,
// whose first places the counter chose for a larger screen, open wholly on it; a place that fits
// is kept as it is, and the history window keeps the place the settings give it.
TEST_F(RecordCompanionsTest, OnASmallScreenTheInsightAndRecordWindowsOpenWhollyOnIt) {
  constexpr scene::Rect kArea{0, 0, 1366, 736};
  for (FakeWindowHost* host :
       {&main_host, &history_host, &replay_host, &insight_host, &record_host}) {
    host->work_areas = {kArea};
  }
  Start();
  OpenInsight();
  EXPECT_EQ(insight_host.position, (scene::Point{kInsightDefaultPlace.x, 736 - ins::kSize.height}));
  ClickRecordButton();
  EXPECT_EQ(record_host.position, (scene::Point{kRecordDefaultPlace.x, 736 - rec::kSize.height}));
  EXPECT_EQ(history_host.position, PixelsOf(DefaultRecord(SettingsRecord::kHistoryWindow)));

  ClickRecordButton();
  preferences.SetInt(kRecordXKey, 100);
  preferences.SetInt(kRecordYKey, 120);
  ClickRecordButton();
  EXPECT_EQ(record_host.position, (scene::Point{100, 120}));
}

// A player who never opens the record keeps deals all evening: once the journal has been read,
// each goes into the book as its line, not into a queue of whole deals that only grows.
TEST(RecordKeeper, TheBookIsTakenByADealKeptOnceItHasBeenReadThoughTheRecordStaysClosed) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("ddz-keeper-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / "2026-12.jsonl", std::ios::binary);
    out << journal::JournalLine(PastDeal("2026-12-01T10:00:00+01:00"));
  }
  RecordKeeper keeper;
  keeper.Start(folder);
  int kept = 0;
  for (int i = 0; i < 1000 && keeper.book() == nullptr; ++i) {
    keeper.Add(PastDeal("2026-12-13T09:00:00+01:00"));
    ++kept;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_NE(keeper.book(), nullptr) << "still queued after " << kept << " deals";
  EXPECT_EQ(keeper.book()->deals().size(), 1U + static_cast<std::size_t>(kept))
      << "the journal's deal and every deal kept, none lost";
  keeper.Add(PastDeal("2026-12-13T10:00:00+01:00"));
  EXPECT_EQ(keeper.book()->deals().size(), 2U + static_cast<std::size_t>(kept));
  std::filesystem::remove_all(folder);
}

TEST_F(RecordCompanionsTest, DealsKeptWhileItIsOpenComeInAtTheTopAndCount) {
  Start();
  companions.KeepDeal(PastDeal("2026-11-30T21:00:00+01:00"));
  companions.ToggleRecord();
  EXPECT_TRUE(RecordImage(kImgRow, 0).shown);
  EXPECT_FALSE(RecordImage(kImgRow, 1).shown);
  companions.KeepDeal(PastDeal("2026-12-13T08:07:00+01:00"));
  // "12-1308:07": the newest deal's hour on the top row.
  EXPECT_EQ(RecordImage(kImgTime, RowIndex(0, 6)).picture,
            (scene::PictureId{scene::Art::kGlyph, 8}));
  EXPECT_TRUE(RecordImage(kImgRow, 1).shown);
  // Both deals lost as landlord: today one deal, all time two.
  const auto glyph = [this](int row, int column, int k) {
    return RecordImage(record_window::kImgStat, record_window::StatIndex(row, column, k)).picture;
  };
  EXPECT_EQ(glyph(0, 0, 4), (scene::PictureId{scene::Art::kGlyph, 1}));
  EXPECT_EQ(glyph(2, 0, 4), (scene::PictureId{scene::Art::kGlyph, 2}));
  EXPECT_EQ(glyph(2, 1, 6), (scene::PictureId{scene::Art::kGlyph, 0})) << "0/2 as landlord";
  EXPECT_EQ(glyph(2, 1, 8), (scene::PictureId{scene::Art::kGlyph, 2})) << "0/2 as landlord";
}

TEST_F(RecordCompanionsTest, ARowReplaysItsDealAndTheLiveDealLeavesItAloneUntilFollowIsTicked) {
  Start();
  companions.KeepDeal(PastDeal("2026-12-13T08:07:00+01:00"));
  Click(replay(), replay_host, OnButton(rep::kButtons, rep::kClose));
  ASSERT_FALSE(companions.PlayerOpen());
  companions.ToggleRecord();
  ClickRow(0);
  EXPECT_TRUE(replay_host.shown) << "the replay window opens";
  EXPECT_FALSE(replay().FollowsGame());
  EXPECT_TRUE(replay().ShowsPastDeal());
  EXPECT_EQ(replay().ReplayPos(), 0);
  clock.Advance(500);
  EXPECT_EQ(Box(0), "3");
  clock.Advance(500);
  EXPECT_EQ(Box(1), "5 5");

  // The transport works on it.
  ClickReplay(rep::kPause);
  const int at = replay().ReplayPos();
  ClickReplay(rep::kStepForward);
  EXPECT_EQ(replay().ReplayPos(), at + 1);
  EXPECT_EQ(Box(2), "pass");
  ClickReplay(rep::kStepBack);
  EXPECT_EQ(replay().ReplayPos(), at);
  EXPECT_EQ(Box(2), "");

  // A live deal starts and plays: the past deal stays as it is.
  Click(app.main_window(), main_host,
        OnButton(layout::main_window::kButtons, layout::main_window::kRestart));
  const std::int64_t start = clock.Now();
  for (auto& [when, picture] : TimedPictures(FarmerDeal(), start)) {
    backend.timeline().Show(when, std::move(picture));
  }
  clock.AdvanceTo(start + 6 * kStartStateMs + 3 * kTurnMs + 150);
  ASSERT_GT(app.model().LogCount, 0);
  EXPECT_TRUE(replay().ShowsPastDeal());
  EXPECT_EQ(replay().ReplayPos(), at);
  EXPECT_EQ(Box(1), "5 5");
  EXPECT_FALSE(replay().tmrShow.enabled);

  // Ticking follow goes back to the live deal, from its first turn.
  ClickFollowBox();
  EXPECT_TRUE(replay().FollowsGame());
  EXPECT_FALSE(replay().ShowsPastDeal());
  EXPECT_EQ(replay().ReplayPos(), 0);
  clock.Advance(600);
  EXPECT_EQ(Box(1), "3 3") << "the live deal's first turn";
}

TEST_F(RecordCompanionsTest, AJournalIsReadOnItsOwnThreadAndALineNoLongerThereLeavesTheReplay) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("ddz-record-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path month = folder / "2026-12.jsonl";
  {
    std::ofstream out(month, std::ios::binary);
    out << journal::JournalLine(PastDeal("2026-12-01T10:00:00+01:00")) << "{torn\n"
        << journal::JournalLine(PastDeal("2026-12-02T11:00:00+01:00"));
  }
  Start(folder);
  EXPECT_FALSE(companions.tmrBook.enabled) << "no poll while the window is closed";
  companions.ToggleRecord();
  companions.KeepDeal(PastDeal("2026-12-13T09:00:00+01:00"));  // queued until the book is read
  for (int i = 0; i < 1000 && companions.tmrBook.enabled; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    clock.Advance(kBookPollMs);
  }
  ASSERT_FALSE(companions.tmrBook.enabled) << "the journal was read";
  EXPECT_TRUE(RecordImage(kImgRow, 2).shown);
  EXPECT_FALSE(RecordImage(kImgRow, 3).shown);
  EXPECT_EQ(RecordImage(kImgTime, RowIndex(0, 4)).picture,
            (scene::PictureId{scene::Art::kGlyph, 3}))
      << "the kept deal, newest";
  EXPECT_EQ(RecordImage(kImgNote).picture, (scene::PictureId{scene::Art::kRecordNote, 1}))
      << "one line skipped";

  // The file is cut short: its deals cannot be read back, and the replay stays on the live deal.
  std::filesystem::resize_file(month, 10);
  ClickRow(1);
  EXPECT_NE(RecordImage(kImgRow, 1).tooltip.find("读不回来"), std::string::npos)
      << RecordImage(kImgRow, 1).tooltip;
  EXPECT_FALSE(replay().ShowsPastDeal());
  EXPECT_TRUE(replay().FollowsGame());
  // The kept deal is held whole and still replays.
  ClickRow(0);
  EXPECT_TRUE(replay().ShowsPastDeal());
  std::filesystem::remove_all(folder);
}

TEST(SkippedLines, TheLogNamesTheFirstTwentyThenCountsTheRest) {
  std::vector<journal::SkippedLine> skipped;
  for (std::size_t line = 1; line <= 25; ++line) skipped.push_back({"2026-12.jsonl", line, "torn"});
  const std::vector<std::string> lines = SkippedLineWarnings(skipped, 3);
  ASSERT_EQ(lines.size(), kSkippedLinesLogged + 1);
  EXPECT_EQ(lines[0], "the journal's line 1 of 2026-12.jsonl was passed over: torn");
  EXPECT_NE(lines[19].find("line 20 "), std::string::npos) << lines[19];
  EXPECT_EQ(lines[20], "and 8 more lines of the journal were passed over");
  skipped.resize(2);
  EXPECT_EQ(SkippedLineWarnings(skipped).size(), 2u) << "no count when every line is named";
}

}  // namespace
}  // namespace ddz::testing
