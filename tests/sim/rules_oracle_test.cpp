// The rules engine against the independent table: the same plays, the same types, the same order
// within each type, and nothing else accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "oracle_fixture.h"
#include "rank_text.h"
#include "sim/legal_plays.h"
#include "sim/play_type.h"

namespace ddzsim::testing {
namespace {

using RulesOracleTest = OracleTest;

TEST_F(RulesOracleTest, TableListsEachPlayOnceWithOneType) {
  const std::set<std::string> listed(oracle().action_space.begin(), oracle().action_space.end());
  EXPECT_EQ(listed.size(), oracle().action_space.size());
  EXPECT_EQ(listed.size(), oracle().types.size());
  for (const auto& [play, types] : oracle().types) {
    EXPECT_TRUE(listed.contains(play)) << play;
    EXPECT_EQ(types.size(), 1u) << play;
  }
}

TEST_F(RulesOracleTest, EveryListedPlayGetsTheListedType) {
  int wrong = 0;
  for (const auto& [play, types] : oracle().types) {
    const std::optional<RankCounts> counts = ParseRanks(play);
    ASSERT_TRUE(counts) << play;
    const std::optional<PlayType> type = Classify(*counts);
    const std::string got = type ? OracleTypeName(*type) : "not a play";
    if (got != types.front().name && ++wrong <= 10) {
      ADD_FAILURE() << play << " is " << got << ", the table says " << types.front().name;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Within one type the table's strength and our main rank must order plays the same way.
TEST_F(RulesOracleTest, MainRankOrdersEachTypeLikeTheTableStrength) {
  std::map<std::string, std::map<int, std::set<Rank>>> lows_by_strength;
  for (const auto& [play, types] : oracle().types) {
    const std::optional<PlayType> type = Classify(Ranks(play));
    ASSERT_TRUE(type) << play;
    lows_by_strength[types.front().name][types.front().strength].insert(type->low);
  }
  for (const auto& [name, by_strength] : lows_by_strength) {
    Rank previous_low = 0;
    for (const auto& [strength, lows] : by_strength) {
      ASSERT_EQ(lows.size(), 1u) << name << " strength " << strength << " spans several ranks";
      EXPECT_GT(*lows.begin(), previous_low) << name << " strength " << strength;
      previous_low = *lows.begin();
    }
  }
}

// Generating from a hand that holds the whole deck must give the table exactly: this checks both
// that every play is found and that nothing unlisted is produced.
TEST_F(RulesOracleTest, PlaysOfTheWholeDeckAreExactlyTheTable) {
  RankCounts deck;
  for (Rank rank = kLowestRank; rank <= kTwoRank; ++rank) deck.Add(rank, 4);
  deck.Add(kSmallJokerRank);
  deck.Add(kBigJokerRank);

  std::set<std::string> generated;
  for (const Play& play : LegalPlays(deck)) {
    const std::string text = RankText(play.Counts());
    EXPECT_TRUE(generated.insert(text).second) << text << " generated twice";
    const auto listed = oracle().types.find(text);
    if (listed == oracle().types.end()) {
      ADD_FAILURE() << text << " generated but not in the table";
      continue;
    }
    EXPECT_EQ(OracleTypeName(play.type), listed->second.front().name) << text;
  }
  EXPECT_EQ(generated.size(), oracle().types.size());
}

// Multisets close to listed plays (one card dropped, added or changed) and random handfuls of the
// deck: whatever the table does not list must be rejected.
TEST_F(RulesOracleTest, UnlistedMultisetsAreRejected) {
  auto fits_deck = [](const RankCounts& counts) {
    for (Rank rank = kLowestRank; rank <= kHighestRank; ++rank) {
      if (counts[rank] > (rank >= kSmallJokerRank ? 1 : 4)) return false;
    }
    return true;
  };
  const std::vector<std::string> candidates = NearAndRandomMultisets(oracle(), 20240611);

  int checked = 0, wrong = 0;
  for (const std::string& candidate : candidates) {
    const RankCounts counts = Ranks(candidate);
    if (counts.Empty() || !fits_deck(counts) || oracle().types.contains(RankText(counts))) continue;
    ++checked;
    const std::optional<PlayType> type = Classify(counts);
    if (type && ++wrong <= 10) {
      ADD_FAILURE() << RankText(counts) << " is not in the table but classified as "
                    << OracleTypeName(*type);
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(checked, 50000) << "too few unlisted multisets were tried to mean anything";
}

}  // namespace
}  // namespace ddzsim::testing
