// The record window on its own, with hand-made summaries and statistics: numbers in their glyph
// places, the rows of the last deals and their pages, the dash for what is not known, the line
// under the list, and a row's press asking for its deal.
#include "record_window/record_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_points.h"
#include "clock/virtual_clock.h"
#include "fake_window_host.h"
#include "record_window/record_figures.h"

namespace ddz::testing {
namespace {

using namespace record_window;
using journal::DealSummary;
using journal::Role;
using scene::Art;
using scene::PictureId;

// A value with fewer digits than its places comes back without padding, so 42 in four places is
// "42". One that needs more becomes all nines, so 12345 in four places gives "9999" and 100000 in
// five gives "99999". A negative count is shown as "0".
TEST(RecordFigures, ANumberFillsItsDigitsAndOneTooWideShowsAsNines) {
  struct Case {
    int value;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {0, 4, "0"},        {7, 4, "7"},          {42, 4, "42"}, {1234, 4, "1234"},
      {12345, 4, "9999"}, {100000, 5, "99999"}, {-3, 4, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value, c.digits), c.text) << c.value;
  // The two numbers are capped separately with the same digit count, so 10000 losses turn to 9999
  // while the 12 wins stay as they are.
  EXPECT_EQ(WonLostText(12, 10000, 4), "12/9999");
  // The rate is a whole percent rounded to the nearest: 2 of 3 is 66.7 and gives 67, 1 of 3 is
  // 33.3 and gives 33. With nothing won or lost the index is 101, one past the percents, so that
  // it can't be mistaken for a true 0 percent such as 0 won and 5 lost.
  const std::array<int, 3> rates[] = {{0, 0, 101}, {3, 0, 100}, {0, 5, 0}, {2, 1, 67}, {1, 2, 33}};
  for (const auto& [won, lost, index] : rates) {
    EXPECT_EQ(WinRateIndex(won, lost), index) << won << "/" << lost;
  }
}

TEST(RecordFigures, StartTimesBecomeMonthDayHourMinute) {
  // The result is ten characters with no gap between day and hour, one for each glyph place of a
  // row. A text that isn't a start time keeps the same length, with the colon still at the eighth
  // character, so the row's layout doesn't shift.
  EXPECT_EQ(TimeGlyphs("2026-12-03T09:05:44+08:00"), "12-0309:05");
  EXPECT_EQ(TimeGlyphs("yesterday"), "-------:--");
  // The clock time is kept as it was written and the offset is moved into the brackets; nothing is
  // converted to another zone.
  EXPECT_EQ(StartedWords("2026-12-03T09:05:44+08:00"), "2026-12-03 09:05:44 (UTC+08:00)");
}

// A `won` of nullopt is a deal whose outcome isn't known, which differs from false, a deal lost.
// The 31 turns and the ending set below are fixed, and the row tooltip test looks for them in
// words.
DealSummary Summary(std::string started, Role role, std::optional<bool> won,
                    std::array<CardCode, 3> base = {1, 2, 3}, int warnings = 0) {
  DealSummary s;
  s.started = std::move(started);
  s.role = role;
  s.won = won;
  s.base = base;
  s.turns = 31;
  s.warnings = warnings;
  s.end = DealEnd::kHandEmpty;
  return s;
}

// `n` deals a minute apart from 10:00, the last the newest.
std::vector<DealSummary> Deals(int n) {
  std::vector<DealSummary> deals;
  for (int i = 0; i < n; ++i) {
    char started[40];  // room for any int the compiler can see i might be
    // `i` is printed as the minute, so the minute shown in a row tells which deal it holds:
    // "10:19" is deals[19]. The text is a real time only while `n` is at most 60.
    std::snprintf(started, sizeof started, "2026-12-13T10:%02d:00+01:00", i);
    deals.push_back(Summary(started, Role::kFarmer, true));
  }
  return deals;
}

// The fixture is itself both partners the window calls back: it receives the close request and the
// request to replay a deal. Being base classes, those parts are constructed before the `window`
// member is given references to them.
class RecordWindowTest : public ::testing::Test, public hover::CloseRequests, public PastDeals {
 protected:
  // The window gets its host and its timers before it loads. No record is shown here, so a test
  // starts in the state where the journal is still being read.
  RecordWindowTest() {
    host.position = {8, 741};
    window.AttachHost(host);
    window.AddTimersTo(clock);
    window.Load();
  }
  void CloseWindow(hover::SkinnedWindow&) override { ++closes; }
  // The index is noted before the outcome is decided, so a failed request is counted in `asked`
  // too. On failure the reason goes into `error`, which the window then shows in the row's
  // tooltip.
  bool ReplayPastDeal(std::size_t index, std::string& error) override {
    asked.push_back(index);
    if (index == unreadable) {
      error = "the line is no longer there";
      return false;
    }
    return true;
  }

  const scene::SceneImage& Image(const char* name, int index = 0) {
    return window.scene().image(window.scene().Get(name, index));
  }
  PictureId Picture(const char* name, int index = 0) { return Image(name, index).picture; }
  // What a row of glyph images shows: its characters, a space for an empty place.
  std::string Glyphs(const char* name, int first, int count) {
    // A glyph picture's index is its position in `kChars`: 0 to 9 are the digits, 10 the dash, 11
    // the colon and 12 the slash. Pictures 2, 12, 0 therefore read "2/0". Empty places become
    // spaces, which lets the tests check alignment as well as the number.
    std::string text;
    for (int k = 0; k < count; ++k) {
      const PictureId p = Picture(name, first + k);
      static const char kChars[] = "0123456789-:/";
      text += p.art == Art::kGlyph ? kChars[p.index] : ' ';
    }
    return text;
  }
  // The text is as wide as the column, leading spaces included: five characters for the deals,
  // nine for won and lost, four for the bombs and rockets.
  std::string Cell(int row, int column) {
    return Glyphs(kImgStat, StatIndex(row, column, 0), record_window::ColumnAt(column).glyphs);
  }
  std::string Time(int row) {
    return Glyphs(kImgTime, RowIndex(row, 0), record_layout::kTimeGlyphs);
  }
  // The pointer over the window, in its pixels: a move, a hover tick, a press and a release.
  void Click(scene::Point p) {
    // The host's cursor is in screen pixels while the window's handlers take window pixels. With
    // the host at (8, 741), a press at (100, 10) puts the cursor at (108, 751).
    host.cursor = {host.position.x + p.x, host.position.y + p.y};
    window.OnMouseMove(p);
    clock.Advance(100);
    window.OnPress(p);
    window.OnRelease(p);
  }
  void ClickRow(int row) {
    const scene::Rect band = record_layout::RowBand(row);
    Click({band.left + 100, band.top + 10});
  }
  void ClickPage(int button) { Click(OnButton(record_layout::kButtons, button)); }
  // The statistics and skipped lines come from the fixture's fields, so a test has to fill those
  // before it calls this.
  void Show(const std::vector<DealSummary>& deals) { window.ShowRecord(deals, stats, skipped); }

  FakeWindowHost host;
  VirtualClock clock;
  RecordWindow window{*this, *this};
  journal::Statistics stats;
  std::vector<journal::SkippedLine> skipped;
  std::vector<std::size_t> asked;
  // This is past the end of the lists used here, the longest of which has 21 deals, so requests
  // succeed until a test sets an index of its own.
  std::size_t unreadable = 999;
  int closes = 0;
};

// Nothing but the fixture's set-up has run. The cells must be blank rather than zero, since a zero
// would claim a count that isn't known yet.
TEST_F(RecordWindowTest, WhileTheJournalIsReadItSaysSoAndShowsNoFigures) {
  EXPECT_EQ(Picture(kImgNote), (PictureId{Art::kRecordNote, 0}));
  EXPECT_EQ(Cell(2, 0), "     ");
  EXPECT_FALSE(Image(kImgRow, 0).shown);
  EXPECT_EQ(Picture(kImgButton, record_layout::kOlder),
            (PictureId{Art::kPageFaceGrey, record_layout::kOlder}));
}

TEST_F(RecordWindowTest, StatisticsStandRightAlignedInTheirCellsAndTooWideNumbersShowNines) {
  // Fields left out of these initializers count as zero, and a zero is drawn: today's farmer cell
  // reads "0/0", not blank.
  stats.today = {.deals = 7, .won_as_landlord = 2, .lost_as_landlord = 0, .bombs = 1};
  stats.this_month = {.deals = 42, .won_as_farmer = 12, .lost_as_farmer = 30, .rockets = 3};
  stats.all_time = {.deals = 123456,
                    .won_as_landlord = 1234,
                    .lost_as_landlord = 12345,
                    .bombs = 10000,
                    .rockets = 0};
  const std::vector<DealSummary> none;
  Show(none);
  EXPECT_EQ(Cell(0, 0), "    7");
  EXPECT_EQ(Cell(0, 1), "      2/0");
  EXPECT_EQ(Cell(0, 2), "      0/0");
  EXPECT_EQ(Cell(0, 3), "   1");
  EXPECT_EQ(Cell(1, 0), "   42");
  EXPECT_EQ(Cell(1, 2), "    12/30");
  EXPECT_EQ(Cell(1, 4), "   3");
  EXPECT_EQ(Cell(2, 0), "99999");
  EXPECT_EQ(Cell(2, 1), "1234/9999");
  EXPECT_EQ(Cell(2, 3), "9999");
  EXPECT_EQ(Cell(2, 4), "   0");
  // The tooltip keeps the whole figure.
  const auto& last = Image(kImgStat, StatIndex(2, 0, 4));
  EXPECT_NE(last.tooltip.find("123456"), std::string::npos) << last.tooltip;
  // The win rates: whole percents of the deals won and lost in that role, a dash for none.
  const std::pair<int, int> rates[] = {{0, 100}, {0, 101}, {1, 101}, {1, 29}, {2, 9}, {2, 101}};
  // The rate images run row by row, landlord then farmer, so index 3 is this month's farmer rate.
  // There 12 won of 42 is 28.6 percent, shown as 29; index 4 uses the uncapped counts, 1234 of
  // 13579, which is 9.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Picture(kImgRate, i), (PictureId{Art::kWinRate, rates[i].second}))
        << "row " << rates[i].first << (i % 2 == 0 ? " landlord" : " farmer");
  }
  EXPECT_EQ(Image(kImgRate, 3).tooltip, "本月当农民的胜率：29%（胜 12，负 30）");
}

TEST_F(RecordWindowTest, EachCellsTooltipNamesItsRowAndFigureAndGivesItWhole) {
  stats.today = {.deals = 7, .won_as_landlord = 2, .lost_as_landlord = 1, .bombs = 1};
  stats.all_time = {.deals = 123456,
                    .won_as_landlord = 1234,
                    .lost_as_landlord = 12345,
                    .won_as_farmer = 5,
                    .lost_as_farmer = 6,
                    .bombs = 10000,
                    .rockets = 4};
  const std::vector<DealSummary> none;
  Show(none);
  struct Case {
    int row, column;
    const char* tooltip;
  };
  const Case cases[] = {
      {0, 0, "今日局数：7"},
      {0, 1, "今日当地主：胜 2，负 1"},
      {0, 3, "今日打出的炸弹：1"},
      {2, 0, "全部局数：123456"},
      {2, 1, "全部当地主：胜 1234，负 12345"},
      {2, 2, "全部当农民：胜 5，负 6"},
      {2, 3, "全部打出的炸弹：10000"},
      {2, 4, "全部打出的王炸：4"},
  };
  for (const Case& c : cases) {
    // The last place always holds a glyph: the number's last digit.
    const int last = record_window::ColumnAt(c.column).glyphs - 1;
    EXPECT_EQ(Image(kImgStat, StatIndex(c.row, c.column, last)).tooltip, c.tooltip)
        << "row " << c.row << " column " << c.column;
  }
  // An empty place of a cell has no tooltip.
  EXPECT_EQ(Image(kImgStat, StatIndex(0, 0, 0)).tooltip, "");
  // The words follow the same rounding as the pictures: 2 of 3 is 67 percent, and 5 of 11, or 45.5
  // short of a hair, is 45. With no deal won or lost the tooltip says so in words instead of
  // giving a percent.
  EXPECT_EQ(Image(kImgRate, 0).tooltip, "今日当地主的胜率：67%（胜 2，负 1）");
  EXPECT_EQ(Image(kImgRate, 1).tooltip, "今日当农民的胜率：还没有胜负（胜 0，负 0）");
  EXPECT_EQ(Image(kImgRate, 5).tooltip, "全部当农民的胜率：45%（胜 5，负 6）");
}

TEST_F(RecordWindowTest, WithNoDealKeptTheListSaysSoInItsMiddle) {
  const std::vector<DealSummary> none;
  Show(none);
  // The words for an empty list are a picture of their own image inside the list, not of the note
  // line below it. A default PictureId is an image with nothing to show.
  EXPECT_EQ(Picture(kImgEmpty), (PictureId{Art::kRecordNote, 3}));
  EXPECT_EQ(Picture(kImgNote), PictureId{}) << "the line under the list stays empty";
  const scene::Rect list = record_layout::kListBox;
  const scene::Rect empty = Image(kImgEmpty, 0).bounds();
  EXPECT_TRUE(empty.left > list.left && empty.right < list.right && empty.top > list.top &&
              empty.bottom < list.bottom);
  // Once a deal is kept, the words go; while the journal is read, they are not shown either.
  const std::vector<DealSummary> one{
      Summary("2026-12-12T23:59:10+01:00", Role::kLandlord, true, {49, 50, 54})};
  Show(one);
  EXPECT_EQ(Picture(kImgEmpty), PictureId{});
  // Going back to reading after a deal was shown must not bring the empty-list words back, because
  // an unread journal isn't an empty one.
  window.ShowReading();
  EXPECT_EQ(Picture(kImgEmpty), PictureId{});
}

TEST_F(RecordWindowTest, RowsShowTheNewestDealsFirstWithADashForWhatIsNotKnown) {
  std::vector<DealSummary> deals{
      Summary("2026-12-12T23:59:10+01:00", Role::kLandlord, true, {49, 50, 54}),
      Summary("2026-12-13T09:05:00+01:00", Role::kUnknown, std::nullopt, {0, 13, 53}, 2),
      Summary("2026-12-13T10:30:00+01:00", Role::kFarmer, false, {1, 5, 9}),
  };
  // The list is handed over oldest first and drawn from its end, so row 0 is deals[2] and row 2 is
  // deals[0].
  Show(deals);
  EXPECT_EQ(Time(0), "12-1310:30");
  // Role words are numbered 0 for the dash, 1 for the landlord and 2 for the farmer; result words
  // 0 for the dash, 1 for won and 2 for lost.
  EXPECT_EQ(Picture(kImgRole, 0), (PictureId{Art::kRoleWord, 2}));
  EXPECT_EQ(Picture(kImgResult, 0), (PictureId{Art::kResultWord, 2}));
  EXPECT_EQ(Picture(kImgRowWarning, 0), PictureId{});

  EXPECT_EQ(Time(1), "12-1309:05");
  EXPECT_EQ(Picture(kImgRole, 1), (PictureId{Art::kRoleWord, 0})) << "the dash";
  EXPECT_EQ(Picture(kImgResult, 1), (PictureId{Art::kResultWord, 0})) << "the dash";
  EXPECT_EQ(Picture(kImgBase, RowIndex(1, 0)), (PictureId{Art::kNoRank, 0})) << "not read";
  EXPECT_EQ(Picture(kImgBase, RowIndex(1, 1)), (PictureId{Art::kSmallRankFace, 6}));
  EXPECT_EQ(Picture(kImgBase, RowIndex(1, 2)), (PictureId{Art::kSmallRankFace, 16}));
  EXPECT_EQ(Picture(kImgRowWarning, 1), (PictureId{Art::kWarningMark, 0}));
  const std::string tip = Image(kImgRow, 1).tooltip;
  for (const char* words : {"2026-12-13 09:05:00", "有一家出完了牌", "共 31 手", "2 条警告"}) {
    EXPECT_NE(tip.find(words), std::string::npos) << words << " in " << tip;
  }

  EXPECT_EQ(Picture(kImgRole, 2), (PictureId{Art::kRoleWord, 1}));
  EXPECT_EQ(Picture(kImgResult, 2), (PictureId{Art::kResultWord, 1}));
  EXPECT_EQ(Picture(kImgBase, RowIndex(2, 2)), (PictureId{Art::kSmallRankFace, 17}));
  // Rows beyond the last deal are hidden and their time places are blank as well, ten spaces in
  // all.
  for (int row = 3; row < record_layout::kListRows; ++row) {
    EXPECT_FALSE(Image(kImgRow, row).shown) << row;
    EXPECT_EQ(Time(row), "          ") << row;
  }
  EXPECT_EQ(Picture(kImgNote), PictureId{});
}

TEST_F(RecordWindowTest, PageButtonsStepThroughTheDealsAndGreyAtTheEnds) {
  const std::vector<DealSummary> deals = Deals(20);
  // A page has eight rows, so twenty deals make pages of 8, 8 and 4. Page 1 starts at minute 19 -
  // 8 = 11 and ends at 04; page 2 ends with minute 00 in its fourth row.
  Show(deals);
  const auto face = [this](int b) { return Picture(kImgButton, b).art; };
  EXPECT_EQ(Time(0), "12-1310:19");
  EXPECT_EQ(face(record_layout::kNewer), Art::kPageFaceGrey);
  EXPECT_EQ(face(record_layout::kOlder), Art::kPageFace);

  ClickPage(record_layout::kOlder);
  EXPECT_EQ(window.Page(), 1);
  EXPECT_EQ(Time(0), "12-1310:11");
  EXPECT_EQ(Time(7), "12-1310:04");
  EXPECT_EQ(face(record_layout::kNewer), Art::kPageFace);

  ClickPage(record_layout::kOlder);
  EXPECT_EQ(Time(3), "12-1310:00") << "the oldest";
  EXPECT_FALSE(Image(kImgRow, 4).shown);
  EXPECT_EQ(face(record_layout::kOlder), Art::kPageFaceGrey);
  // The pointer is still on the button when the click that reached the last page greys it, so the
  // hover face has to go without the pointer moving.
  EXPECT_FALSE(Image(kImgMouseOn, record_layout::kOlder).shown);
  // A greyed button shows no hover face, and a press there drags the window.
  ClickPage(record_layout::kOlder);
  EXPECT_EQ(window.Page(), 2);
  EXPECT_FALSE(Image(kImgMouseOn, record_layout::kOlder).shown);
  EXPECT_EQ(host.drags, 1);

  ClickPage(record_layout::kNewer);
  EXPECT_EQ(window.Page(), 1);
  // A deal kept meanwhile comes in at the top: the page stays, its rows move down by one.
  std::vector<DealSummary> more = Deals(21);
  // The page number is what is kept, not the deal at its top: with 21 deals, page 1 starts at
  // minute 20 - 8 = 12, where it was 11 before.
  Show(more);
  EXPECT_EQ(Time(0), "12-1310:12");
}

TEST_F(RecordWindowTest, PressingARowAsksForItsDealAndOneThatCannotBeReadBackSaysSo) {
  const std::vector<DealSummary> deals = Deals(12);
  Show(deals);
  ClickRow(0);
  ClickRow(3);
  // The window asks by position in the list it was given, not by row. With twelve deals, row 0 is
  // index 11 and row 3 is index 8.
  EXPECT_EQ(asked, (std::vector<std::size_t>{11, 8}));

  // Index 9 is the deal on row 2, since 11 - 2 = 9. The failure is told in that row's tooltip
  // alone; its neighbour, deals[10] on row 1, keeps its usual one.
  unreadable = 9;
  ClickRow(2);
  EXPECT_NE(Image(kImgRow, 2).tooltip.find("the line is no longer there"), std::string::npos)
      << Image(kImgRow, 2).tooltip;
  EXPECT_EQ(Image(kImgRow, 1).tooltip, RowTooltip(deals[10]));

  // A press that leaves the row before its release asks for nothing.
  asked.clear();
  // The release is 30 pixels below the row's foot. A request needs both press and release on the
  // row, so a press can still be taken back by moving off.
  const scene::Rect band = record_layout::RowBand(4);
  window.OnPress({band.left + 50, band.top + 5});
  window.OnRelease({band.left + 50, band.bottom + 30});
  EXPECT_TRUE(asked.empty());
}

TEST_F(RecordWindowTest, TheLineUnderTheListCountsTheSkippedLinesAndNamesTheFirst) {
  for (std::size_t line = 1; line <= 7; ++line) {
    skipped.push_back(
        {"/home/p/.local/share/ddz-counter/journal/2026-11.jsonl", line * 10, "not JSON"});
  }
  const std::vector<DealSummary> none;
  // The last argument counts skipped lines that aren't in the list, so the total shown is 7 + 5 =
  // 12. It stands left-aligned in its three places, unlike the statistics.
  window.ShowRecord(none, stats, skipped, 5);
  EXPECT_EQ(Picture(kImgNote), (PictureId{Art::kRecordNote, 1}));
  EXPECT_EQ(Glyphs(kImgSkipped, 0, 3), "12 ");
  EXPECT_EQ(Picture(kImgNoteEnd), (PictureId{Art::kRecordNote, 2}));
  const std::string tip = Image(kImgNote).tooltip;
  EXPECT_NE(tip.find("12 行"), std::string::npos) << tip;
  EXPECT_NE(tip.find("2026-11.jsonl 第 50 行"), std::string::npos) << tip;
  EXPECT_EQ(tip.find("第 60 行"), std::string::npos) << "only the first five are named";
  EXPECT_EQ(tip.find("/home/p"), std::string::npos) << "the file's name, not its folder";
}

TEST_F(RecordWindowTest, TheCloseButtonAsksToClose) {
  // The window asks its owner to close it; the fixture's handler just counts the request.
  Click(OnButton(record_layout::kButtons, record_layout::kClose));
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace ddz::testing
