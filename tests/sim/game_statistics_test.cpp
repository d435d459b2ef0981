// Over a few hundred seeds the computer players must show the counter everything it has to
// follow: every kind of play, bombs, rockets, plays of 15 cards or more, long runs of passes by
// one seat, and every seat winning both as landlord and as farmer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sim/game.h"

namespace ddzsim {
namespace {

constexpr std::uint64_t kSeeds = 300;

// Totals over all the seeded games, filled once by Gather() and only read by the tests.
struct Statistics {
  std::map<PlayKind, int> plays_of_kind;
  int longest_play = 0;
  int plays_of_fifteen_or_more = 0;
  // Counted over one seat's own turns: plays by the other seats in between do not end the run,
  // only a play by the seat itself does.
  int longest_pass_run_of_a_seat = 0;
  std::array<int, kSeats> wins_as_landlord{};
  std::array<int, kSeats> wins_as_farmer{};
};

Statistics Gather() {
  Statistics stats;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const GameRecord record = PlayGame(seed);
    // Starts afresh for each game, so a run of passes cannot carry over from one deal to the next.
    std::array<int, kSeats> passes_in_a_row{};
    for (const Turn& turn : record.turns) {
      int& run = passes_in_a_row[turn.seat];
      if (turn.IsPass()) {
        stats.longest_pass_run_of_a_seat = std::max(stats.longest_pass_run_of_a_seat, ++run);
        continue;
      }
      run = 0;
      const int cards = static_cast<int>(turn.cards.size());
      stats.longest_play = std::max(stats.longest_play, cards);
      if (cards >= 15) ++stats.plays_of_fifteen_or_more;
      if (auto type = Classify(CountRanksOfCards(turn.cards))) ++stats.plays_of_kind[type->kind];
    }
    // Credits only the seat that won the record. When a farmer wins, the other farmer gets no win
    // counted.
    auto& wins = record.winner == record.landlord ? stats.wins_as_landlord : stats.wins_as_farmer;
    ++wins[record.winner];
  }
  return stats;
}

class GameStatisticsTest : public ::testing::Test {
 protected:
  // Playing all the games is the costly part, so it happens once for the suite and the tests share
  // the result through a const reference.
  static void SetUpTestSuite() { stats_ = new Statistics(Gather()); }
  static void TearDownTestSuite() {
    delete stats_;
    stats_ = nullptr;
  }
  static const Statistics& stats() { return *stats_; }

 private:
  static Statistics* stats_;
};

Statistics* GameStatisticsTest::stats_ = nullptr;

TEST_F(GameStatisticsTest, EveryKindOfPlayIsMade) {
  // Walks the enum by number, which needs the kinds to run from 0 to kPlayKindCount - 1 without
  // gaps.
  for (int kind = 0; kind < kPlayKindCount; ++kind) {
    const auto found = stats().plays_of_kind.find(static_cast<PlayKind>(kind));
    EXPECT_TRUE(found != stats().plays_of_kind.end() && found->second > 0)
        << PlayKindName(static_cast<PlayKind>(kind)) << " never played";
  }
}

TEST_F(GameStatisticsTest, LongPlaysAreMade) {
  EXPECT_GT(stats().plays_of_fifteen_or_more, 0);
  // No play can be larger than the biggest hand, the landlord's: 17 dealt cards and 3 base cards.
  EXPECT_LE(stats().longest_play, 20);
}

TEST_F(GameStatisticsTest, SomeSeatPassesManyTurnsInARow) {
  EXPECT_GE(stats().longest_pass_run_of_a_seat, 8);
}

TEST_F(GameStatisticsTest, EverySeatWinsAsLandlordAndAsFarmer) {
  for (int seat = 0; seat < kSeats; ++seat) {
    EXPECT_GT(stats().wins_as_landlord[seat], 0) << "seat " << seat;
    EXPECT_GT(stats().wins_as_farmer[seat], 0) << "seat " << seat;
  }
}

}  // namespace
}  // namespace ddzsim
