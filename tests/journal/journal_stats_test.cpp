// The statistics over a journal written by hand.
#include "journal/journal_stats.h"

#include <gtest/gtest.h>

#include "journal/journal_reader.h"

namespace ddz::testing {
namespace {

using journal::Tally;

TEST(JournalStatistics, CountsDealsResultsByRoleBombsAndRocketsPerSpan) {
  std::vector<journal::JournalDeal> deals;
  std::vector<std::size_t> skipped;
  ASSERT_TRUE(journal::ReadJournalFile(
      DDZ_JOURNAL_DATA "/statistics.jsonl",
      [&deals](journal::JournalDeal d) { deals.push_back(std::move(d)); },
      [&skipped](const journal::SkippedLine& s) { skipped.push_back(s.line); }));
  EXPECT_EQ(skipped, (std::vector<std::size_t>{4, 7}));
  ASSERT_EQ(deals.size(), 5U);

  const journal::Statistics s = journal::StatisticsOf(deals, "2026-12-13");
  // Today: a landlord's win with a bomb and a rocket (four sixes with two singles are no bomb),
  // a farmer's loss, and a deal dropped before the landlord was known.
  EXPECT_EQ(s.today, (Tally{3, 1, 0, 0, 1, 1, 1}));
  // The month adds a farmer's win through the partner, with a bomb.
  EXPECT_EQ(s.this_month, (Tally{4, 1, 0, 1, 1, 2, 1}));
  // The 30th of November in its own time zone, though December in UTC.
  EXPECT_EQ(s.all_time, (Tally{5, 1, 1, 1, 1, 2, 2}));

  const std::string text = journal::StatisticsText(s);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "today: 3 deals; as landlord 1 won, 0 lost; as farmer 0 won, 1 lost; 1 bombs, 1 "
            "rockets seen");
}

}  // namespace
}  // namespace ddz::testing
