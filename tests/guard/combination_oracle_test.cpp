// The guard's classifier against the independent table of legal plays: the same plays, the same
// types, the same order within each type, and nothing else accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "guard/combination.h"
#include "oracle_table.h"
#include "ranks.h"

namespace ddz::testing {
namespace {

using guard::Classify;
using guard::Combination;
using guard::PlayKind;

// The table's name of a combination: "solo", "pair_chain_4", "trio_solo_chain_2", ...
std::string TableName(const Combination& c) {
  const std::string length = std::to_string(c.length);
  switch (c.kind) {
    case PlayKind::kSingle:
      return "solo";
    case PlayKind::kPair:
      return "pair";
    case PlayKind::kTriple:
      return "trio";
    case PlayKind::kTripleWithSingle:
      return "trio_solo";
    case PlayKind::kTripleWithPair:
      return "trio_pair";
    case PlayKind::kStraight:
      return "solo_chain_" + length;
    case PlayKind::kPairStraight:
      return "pair_chain_" + length;
    case PlayKind::kTripleStraight:
      return "trio_chain_" + length;
    case PlayKind::kTripleStraightWithSingles:
      return "trio_solo_chain_" + length;
    case PlayKind::kTripleStraightWithPairs:
      return "trio_pair_chain_" + length;
    case PlayKind::kFourWithTwoSingles:
      return "four_two_solo";
    case PlayKind::kFourWithTwoPairs:
      return "four_two_pair";
    case PlayKind::kBomb:
      return "bomb";
    case PlayKind::kRocket:
      return "rocket";
  }
  return "?";
}

class CombinationOracleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new OracleTable;
    loaded_ = LoadOracleTable(DDZ_ORACLE_DIR, *table_, error_);
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(loaded_) << "the table of legal plays could not be loaded from " << DDZ_ORACLE_DIR
                         << ": " << error_;
  }
  static const OracleTable& table() { return *table_; }

 private:
  static inline OracleTable* table_ = nullptr;
  static inline bool loaded_ = false;
  static inline std::string error_;
};

TEST_F(CombinationOracleTest, EveryListedPlayGetsTheListedType) {
  int wrong = 0;
  for (const auto& [play, types] : table().types) {
    const std::optional<std::vector<CardRank>> ranks = ParseRanks(play);
    ASSERT_TRUE(ranks) << play;
    // The order the cards were read in does not matter.
    std::vector<CardRank> shuffled = *ranks;
    std::reverse(shuffled.begin(), shuffled.end());
    for (const auto& order : {*ranks, shuffled}) {
      const std::optional<Combination> c = Classify(order);
      const std::string got = c ? TableName(*c) : "no combination";
      if (got != types.front().name && ++wrong <= 10) {
        ADD_FAILURE() << play << " is " << got << ", the table says " << types.front().name;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(table().types.size(), 27000U);
}

// Within one type the table's strength and the main rank must order plays the same way.
TEST_F(CombinationOracleTest, MainRankOrdersEachTypeLikeTheTableStrength) {
  std::map<std::string, std::map<int, std::set<CardRank>>> mains_by_strength;
  for (const auto& [play, types] : table().types) {
    const std::optional<Combination> c = Classify(Ranks(play));
    ASSERT_TRUE(c) << play;
    mains_by_strength[types.front().name][types.front().strength].insert(c->main);
  }
  for (const auto& [name, by_strength] : mains_by_strength) {
    CardRank previous = 0;
    for (const auto& [strength, mains] : by_strength) {
      ASSERT_EQ(mains.size(), 1U) << name << " strength " << strength << " spans several ranks";
      EXPECT_GT(*mains.begin(), previous) << name << " strength " << strength;
      previous = *mains.begin();
    }
  }
}

// Multisets close to listed plays (one card dropped, added or changed), and random handfuls of
// the deck: whatever the table does not list must be rejected.
TEST_F(CombinationOracleTest, UnlistedMultisetsAreNoCombination) {
  auto fits_deck = [](const std::string& sorted) {
    for (char letter : std::string("3456789TJQKA2BR")) {
      const auto n = std::count(sorted.begin(), sorted.end(), letter);
      if (n > (letter == 'B' || letter == 'R' ? 1 : 4)) return false;
    }
    return true;
  };
  const std::vector<std::string> candidates = NearAndRandomMultisets(table(), 20250107);

  int checked = 0, wrong = 0;
  for (const std::string& candidate : candidates) {
    const std::vector<CardRank> ranks = Ranks(candidate);
    const std::string sorted = Letters(ranks);
    if (ranks.empty() || !fits_deck(sorted) || table().types.contains(sorted)) continue;
    ++checked;
    const std::optional<Combination> c = Classify(ranks);
    if (c && ++wrong <= 10) {
      ADD_FAILURE() << sorted << " is not in the table but classified as " << TableName(*c);
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(checked, 50000) << "too few unlisted multisets were tried to mean anything";
}

// What no deck can hold, and what is no rank, is never a combination.
TEST(CombinationTest, ImpossibleReadsAreNoCombination) {
  const std::vector<std::vector<CardRank>> reads = {
      {},                     // nothing
      {7, 7, 7, 7, 7},        // a fifth 7
      {16, 16},               // two small jokers
      {2},                    // below the lowest rank
      {18},                   // above the big joker
      {3, 4, 5, 6, 7, 9455},  // the pass mark among cards
  };
  for (const auto& read : reads) EXPECT_FALSE(Classify(read)) << read.size() << " cards";
}

}  // namespace
}  // namespace ddz::testing
