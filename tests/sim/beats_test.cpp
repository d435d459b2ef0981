// Which play may follow which: hand-picked cases for the bomb and rocket rules, then random pairs
// of listed plays against the order the oracle table gives.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "oracle_fixture.h"
#include "rank_text.h"
#include "sim/play_type.h"

namespace ddzsim::testing {
namespace {

struct BeatsCase {
  const char* play;
  const char* previous;
  bool beats;
};

void PrintTo(const BeatsCase& c, std::ostream* out) {
  *out << c.play << " over " << c.previous;
}

class BeatsCaseTest : public ::testing::TestWithParam<BeatsCase> {};

TEST_P(BeatsCaseTest, FollowsTheRules) {
  const BeatsCase& c = GetParam();
  const std::optional<PlayType> play = Classify(Ranks(c.play));
  const std::optional<PlayType> previous = Classify(Ranks(c.previous));
  ASSERT_TRUE(play && previous);
  EXPECT_EQ(Beats(*play, *previous), c.beats) << c.play << " over " << c.previous;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeatsCaseTest,
    ::testing::Values(
        // Same kind and length: only a higher main rank beats, never an equal one.
        BeatsCase{"4", "3", true}, BeatsCase{"3", "3", false}, BeatsCase{"R", "B", true},
        BeatsCase{"B", "2", true}, BeatsCase{"22", "AA", true}, BeatsCase{"3334", "222K", false},
        // The kickers never count, only the main group.
        BeatsCase{"4443", "333A", true}, BeatsCase{"44433", "333AA", true},
        BeatsCase{"33344456", "444555KA", false}, BeatsCase{"3333KA", "444456", false},
        // Different kind or length: no.
        BeatsCase{"45678", "3456789", false}, BeatsCase{"456789", "34567", false},
        BeatsCase{"44455", "3334", false}, BeatsCase{"444555", "33344456", false},
        BeatsCase{"3333KKAA", "2222KA", false}, BeatsCase{"AA", "K", false},
        // A bomb beats any plain play, however long; a higher bomb beats a bomb.
        BeatsCase{"3333", "2", true}, BeatsCase{"3333", "3456789TJQKA", true},
        BeatsCase{"3333", "2222KA", true}, BeatsCase{"4444", "3333", true},
        BeatsCase{"3333", "4444", false}, BeatsCase{"2", "3333", false},
        BeatsCase{"2222KA", "3333", false},
        // The rocket beats everything and nothing beats it.
        BeatsCase{"BR", "2222", true}, BeatsCase{"BR", "3", true}, BeatsCase{"2222", "BR", false},
        BeatsCase{"R", "BR", false}));

using BeatsOracleTest = OracleTest;

// For listed plays a and b: a beats b exactly when both have one type and a's strength is higher,
// or a is a bomb over a lower bomb or a non-bomb, or a is the rocket.
TEST_F(BeatsOracleTest, RandomPairsOfListedPlaysFollowTheTableOrder) {
  const std::vector<std::string>& plays = oracle().action_space;
  std::map<std::string, std::vector<std::size_t>> by_type;
  for (std::size_t i = 0; i < plays.size(); ++i) {
    by_type[oracle().types.at(plays[i]).front().name].push_back(i);
  }
  std::mt19937_64 engine(7);
  auto pick = [&](const std::vector<std::size_t>& from) { return from[engine() % from.size()]; };

  int wrong = 0;
  for (int trial = 0; trial < 100000; ++trial) {
    const std::size_t a = engine() % plays.size();
    // Half the pairs share a type, where the strength decides.
    const std::size_t b = trial % 2 == 0 ? pick(by_type[oracle().types.at(plays[a]).front().name])
                                         : engine() % plays.size();
    const OracleType& ta = oracle().types.at(plays[a]).front();
    const OracleType& tb = oracle().types.at(plays[b]).front();
    bool expected = false;
    if (ta.name == "rocket") {
      expected = tb.name != "rocket";
    } else if (ta.name == "bomb") {
      expected = tb.name != "rocket" && (tb.name != "bomb" || ta.strength > tb.strength);
    } else {
      expected = ta.name == tb.name && ta.strength > tb.strength;
    }
    const bool got = Beats(*Classify(Ranks(plays[a])), *Classify(Ranks(plays[b])));
    if (got != expected && ++wrong <= 10) {
      ADD_FAILURE() << plays[a] << " over " << plays[b] << ": got " << got;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace ddzsim::testing
