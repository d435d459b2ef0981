// A deal's line: what it says of the winner and the own side, its local time, and that the
// reader gives back what the writer wrote.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "journal/journal_deal.h"
#include "journal/local_time.h"
#include "sample_journal_deals.h"

namespace ddz::testing {
namespace {

using journal::JournalDeal;

// Builds a report for each row, turns it into a journal deal and checks the winning seat, the own
// side's result and the "result" text in the line. The own seat is 0 throughout, so a row with
// landlord 0 is the own landlord's deal and any other known landlord makes the own side a farmer,
// who also wins when the partner plays out.
TEST(JournalLine, WinnerAndResultForEachRole) {
  struct Case {
    const char* what;
    std::optional<int> landlord;
    std::vector<std::pair<int, std::vector<int>>> turns;
    std::array<int, 3> left;
    std::optional<int> winner;
    std::optional<bool> won;
  };
  // A count of 0 is not enough for a winner: that seat must also have made the last play, with
  // trailing passes forgiven only after a rocket, and then only two. With landlord 1, seat 2's
  // {17, 16} followed by passes from 0 and 1 leaves {5, 2, 0}: seat 2 wins, and seat 0 with it as
  // the other farmer. A third pass leaves both values empty.
  const Case cases[] = {
      {"own landlord plays out", 0, {{0, {3}}}, {0, 17, 17}, 0, true},
      {"own landlord, a farmer plays out", 0, {{2, {3}}}, {5, 17, 0}, 2, false},
      {"own farmer plays out", 2, {{0, {3}}}, {0, 17, 20}, 0, true},
      {"own farmer, the partner plays out", 2, {{1, {3}}}, {3, 0, 20}, 1, true},
      {"own farmer, the landlord plays out", 1, {{1, {3}}}, {3, 0, 17}, 1, false},
      {"end screen with every seat holding cards", 1, {{1, {3}}}, {3, 2, 17}, {}, {}},
      {"a count of 0 but the last turn a pass", 1, {{1, {3}}, {2, {}}}, {3, 0, 17}, {}, {}},
      {"the last play a rocket, logged with the two passes after it",
       1,
       {{2, {17, 16}}, {0, {}}, {1, {}}},
       {5, 2, 0},
       2,
       true},
      {"a rocket with a third pass after it",
       1,
       {{2, {16, 17}}, {0, {}}, {1, {}}, {2, {}}},
       {5, 2, 0},
       {},
       {}},
      {"landlord never known", std::nullopt, {}, {0, 0, 0}, {}, {}},
  };
  for (const Case& c : cases) {
    const JournalDeal deal = journal::JournalDealOf(SampleReport(c.landlord, c.turns, c.left),
                                                    "2026-12-13T20:15:03+01:00");
    EXPECT_EQ(deal.winner, c.winner) << c.what;
    EXPECT_EQ(deal.won, c.won) << c.what;
    const auto line = nlohmann::json::parse(journal::JournalLine(deal));
    // An unknown result must be JSON null, not a missing key or "lost". The conditional reads
    // *c.won only when it holds a value.
    EXPECT_EQ(line["result"], c.won ? nlohmann::json(*c.won ? "won" : "lost") : nlohmann::json())
        << c.what;
  }
}

TEST(JournalLine, ReadBackAsWritten) {
  for (const JournalDeal& deal : SampleDeals()) {
    const std::string line = journal::JournalLine(deal);
    ASSERT_EQ(line.back(), '\n');
    // The first newline being the last character proves that none is embedded, which would split
    // the deal in two for a reader that goes line by line.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line only";
    std::string error;
    // The parser is handed the line without its newline.
    const std::optional<JournalDeal> back =
        journal::ParseJournalLine(std::string_view(line).substr(0, line.size() - 1), error);
    ASSERT_TRUE(back) << error << "\n" << line;
    // Written again, the deal read back gives the same line.
    EXPECT_EQ(journal::JournalLine(*back), line);
    // Compared directly as well, because a field the writer left out would be missing from both
    // lines and they would still match.
    EXPECT_EQ(back->report.hand, deal.report.hand);
    EXPECT_EQ(back->report.warnings, deal.report.warnings);
  }
}

// Pins the exact set of keys, so adding or dropping a field of the line fails here.
TEST(JournalLine, ReportFieldsAreOfflineOnesAndNoMore) {
  const auto line = nlohmann::json::parse(journal::JournalLine(SampleDeals()[0]));
  std::vector<std::string> keys;
  // nlohmann::json keeps object keys sorted by default, so the expected list is alphabetical
  // whatever order the writer sets them in.
  for (const auto& [key, value] : line.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"base", "cards_left", "end", "face_up", "first_turn",
                                            "hand", "landlord", "result", "started", "turns",
                                            "unseen", "v", "warnings", "winner"}));
  EXPECT_EQ(line["v"], 1);
  EXPECT_EQ(line["first_turn"], 1);
  // Whole-object equality: a pass carries no "ranks" key, not even an empty one.
  EXPECT_EQ(line["turns"][1], (nlohmann::json{{"seat", 1}, {"pass", true}}));
}

TEST(LocalTime, GivesTheOffsetAcrossDayAndYearEnds) {
  struct Case {
    std::tm local;
    std::tm utc;
    const char* iso;
  };
  // std::tm counts years from 1900 and months from 0, so 2026 and 12 are stored as 126 and 11.
  const auto tm = [](int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return t;
  };
  // The offset is local minus UTC, even where the dates differ: 21:00 on 31 December against 00:30
  // on 1 January is three and a half hours behind, so -03:30. The 2028 row crosses a leap day.
  const Case cases[] = {
      {tm(2026, 12, 13, 20, 15, 3), tm(2026, 12, 13, 19, 15, 3), "2026-12-13T20:15:03+01:00"},
      {tm(2026, 12, 31, 21, 0, 0), tm(2027, 1, 1, 0, 30, 0), "2026-12-31T21:00:00-03:30"},
      {tm(2027, 1, 1, 5, 44, 59), tm(2026, 12, 31, 23, 59, 59), "2027-01-01T05:44:59+05:45"},
      {tm(2028, 3, 1, 0, 0, 0), tm(2028, 2, 29, 14, 0, 0), "2028-03-01T00:00:00+10:00"},
      {tm(2026, 6, 1, 12, 0, 0), tm(2026, 6, 1, 12, 0, 0), "2026-06-01T12:00:00+00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(journal::Iso8601(c.local, c.utc), c.iso);
    EXPECT_TRUE(journal::IsIso8601(c.iso));
  }
  // The machine's own zone decides this text, so only its validity can be checked.
  EXPECT_TRUE(journal::IsIso8601(journal::LocalIso8601(std::time(nullptr))));
  for (const char* bad : {"2026-12-13T20:15:03Z", "2026-12-13 20:15:03+01:00",
                          "2026-12-13T20:15:03+0100", "2026-1a-13T20:15:03+01:00", ""}) {
    EXPECT_FALSE(journal::IsIso8601(bad)) << bad;
  }
}

TEST(LocalTime, OnlyARealMomentIsOne) {
  // The edges of each field, just inside and just outside.
  for (const char* real :
       {"2028-02-29T00:00:00+00:00", "2000-02-29T12:00:00+00:00", "2026-01-31T23:59:59+00:00",
        "2026-04-30T00:00:00+00:00", "2026-12-31T23:59:60+00:00", "2026-06-01T12:00:00+14:00",
        "2026-06-01T12:00:00-14:00", "2026-06-01T12:00:00+05:45"}) {
    EXPECT_TRUE(journal::IsIso8601(real)) << real;
  }
  // After the first, each text breaks a single field, so a missing check shows up by itself. 1900
  // is no leap year although 2000 is, second 60 passes but 61 does not, and offsets end at 14:00
  // either way.
  for (const char* impossible :
       {"9999-99-99T99:99:99+99:99", "2026-00-10T12:00:00+00:00", "2026-13-10T12:00:00+00:00",
        "2026-01-00T12:00:00+00:00", "2026-01-32T12:00:00+00:00", "2026-04-31T12:00:00+00:00",
        "2026-02-29T12:00:00+00:00", "1900-02-29T12:00:00+00:00", "2026-06-01T24:00:00+00:00",
        "2026-06-01T12:60:00+00:00", "2026-06-01T12:00:61+00:00", "2026-06-01T12:00:00+14:01",
        "2026-06-01T12:00:00-15:00", "2026-06-01T12:00:00+01:60"}) {
    EXPECT_FALSE(journal::IsIso8601(impossible)) << impossible;
  }
}

}  // namespace
}  // namespace ddz::testing
