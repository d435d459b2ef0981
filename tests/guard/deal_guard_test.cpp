// The guard over a deal turn by turn: rounds and their restarts, the rocket's passes, the count
// of the deck and of each seat, and the end screen.
#include "guard/deal_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ranks.h"

namespace ddz::testing {
namespace {

using guard::Check;
using guard::DealGuard;
using guard::Warning;

// One turn as the log holds it: a seat's play as letters, or "" for a pass.
struct Step {
  int seat;
  const char* play;
};

// Plays the steps from turn 0, every seat holding plenty, and gives the warnings.
std::vector<Warning> Follow(const std::vector<Step>& steps, DealGuard& guard) {
  std::vector<Warning> out;
  for (std::size_t n = 0; n < steps.size(); ++n) {
    guard.Turn(static_cast<int>(n), steps[n].seat, Ranks(steps[n].play), 20, out);
  }
  return out;
}
std::vector<Warning> Follow(const std::vector<Step>& steps) {
  DealGuard guard;
  return Follow(steps, guard);
}

struct RoundCase {
  const char* what;
  std::vector<Step> steps;
  int turn;  // the turn that must be warned of, -2 for none
  Check check = Check::kBeats;
};

TEST(DealGuardTest, RoundsTableOfCases) {
  const RoundCase cases[] = {
      {"higher single follows", {{1, "3"}, {2, "4"}, {0, "5"}}, -2},
      {"lower single follows", {{1, "5"}, {2, "4"}}, 1},
      {"a pass does not open the round", {{1, "5"}, {2, ""}, {0, "4"}}, 2},
      {"two passes end the round", {{1, "5"}, {2, ""}, {0, ""}, {1, "33"}}, -2},
      {"the round goes on past one pass",
       {{1, "33"}, {2, "44"}, {0, ""}, {1, "55"}, {2, ""}, {0, ""}, {1, "3"}},
       -2},
      {"another kind after a pass and a play", {{1, "33"}, {2, ""}, {0, "4"}}, 2},
      {"a bomb over a straight", {{1, "34567"}, {2, "9999"}}, -2},
      {"a straight does not beat a bomb", {{1, "3333"}, {2, ""}, {0, "56789"}}, 2},
      {"a lower bomb does not beat a bomb", {{1, "5555"}, {2, "4444"}}, 1},
      {"the rocket's two passes end the round, its seat leads",
       {{1, "BR"}, {2, ""}, {0, ""}, {1, "3"}},
       -2},
      {"nothing beats the rocket", {{1, "BR"}, {2, "2222"}}, 1},
      {"no combination", {{1, "3"}, {2, "34467"}}, 1, Check::kCombination},
      {"after no combination the round goes on unchecked",
       {{1, "34467"}, {2, "3"}},
       0,
       Check::kCombination},
      {"after no combination two passes end the round",
       {{1, "34467"}, {2, ""}, {0, ""}, {1, "3"}, {2, "4"}},
       0,
       Check::kCombination},
  };
  for (const RoundCase& c : cases) {
    const std::vector<Warning> warnings = Follow(c.steps);
    if (c.turn == -2) {
      EXPECT_TRUE(warnings.empty()) << c.what << ": " << warnings.front().detail;
      continue;
    }
    ASSERT_EQ(warnings.size(), 1U) << c.what;
    EXPECT_EQ(warnings[0].turn, c.turn) << c.what;
    EXPECT_EQ(warnings[0].check, c.check) << c.what;
  }
}

TEST(DealGuardTest, DetailsSpellTheRanksRead) {
  const std::vector<Warning> warnings = Follow({{1, "TT"}, {2, "99"}, {0, "3446A"}});
  ASSERT_EQ(warnings.size(), 2U);
  EXPECT_EQ(warnings[0].detail, "9 9 does not beat the play before it");
  EXPECT_EQ(warnings[1].detail, "3 4 4 6 A is no combination");
  EXPECT_STREQ(guard::CheckName(warnings[1].check), "combination");
}

TEST(DealGuardTest, ARankSeenMoreOftenThanTheDeckHoldsIt) {
  DealGuard guard;
  guard.OwnHand(Ranks("7734"));
  // Two 7s in the own hand, two played by seat 1: four in all, then a fifth.
  std::vector<Warning> warnings = Follow({{1, "77"}, {2, ""}, {0, ""}, {1, "7"}}, guard);
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings[0].turn, 3);
  EXPECT_EQ(warnings[0].check, Check::kCount);
  EXPECT_EQ(warnings[0].detail, "7 seen 5 times; the deck has 4");

  // A joker is one card.
  DealGuard jokers;
  warnings = Follow({{1, "B"}, {2, ""}, {0, ""}, {1, "B"}}, jokers);
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings[0].turn, 3);
  EXPECT_EQ(warnings[0].check, Check::kCount);
}

TEST(DealGuardTest, TheOwnSeatPlaysOnlyWhatItsHandHeld) {
  DealGuard guard;
  guard.OwnHand(Ranks("3345"));
  const std::vector<Warning> warnings = Follow({{0, "33"}, {1, ""}, {2, ""}, {0, "3"}}, guard);
  ASSERT_EQ(warnings.size(), 1U);
  EXPECT_EQ(warnings[0].turn, 3);
  EXPECT_EQ(warnings[0].check, Check::kCount);
  EXPECT_EQ(warnings[0].detail, "seat 0 plays a 3 it does not hold");
}

TEST(DealGuardTest, ASeatPlaysMoreCardsThanItHolds) {
  DealGuard guard;
  std::vector<Warning> out;
  guard.Turn(0, 2, Ranks("34567"), 5, out);
  EXPECT_TRUE(out.empty()) << "a seat may play its last cards";
  guard.Turn(1, 1, Ranks("45678"), 4, out);
  ASSERT_EQ(out.size(), 1U);
  EXPECT_EQ(out[0].turn, 1);
  EXPECT_EQ(out[0].check, Check::kCount);
  EXPECT_EQ(out[0].detail, "seat 1 plays 5 cards and holds 4");
}

TEST(DealGuardTest, ResetForgetsTheDeal) {
  DealGuard guard;
  guard.OwnHand(Ranks("2222"));
  std::vector<Warning> out;
  guard.Turn(0, 1, Ranks("A"), 17, out);
  guard.Reset();
  // A new deal: the ace on the table and the four 2s seen are gone.
  guard.Turn(0, 1, Ranks("3"), 17, out);
  guard.Turn(1, 2, Ranks("2"), 17, out);
  EXPECT_TRUE(out.empty()) << out.front().detail;
}

TEST(DealGuardTest, TheEndScreenWantsExactlyOneSeatOutOfCards) {
  struct Case {
    std::array<int, 3> left;
    bool warned;
  };
  const Case cases[] = {
      {{0, 5, 3}, false},
      {{4, 0, 3}, false},
      {{4, 5, 3}, true},
      {{0, 0, 3}, true},
  };
  for (const Case& c : cases) {
    std::vector<Warning> out;
    DealGuard::EndScreen(c.left, out);
    ASSERT_EQ(out.size(), c.warned ? 1U : 0U) << c.left[0] << c.left[1] << c.left[2];
    if (!c.warned) continue;
    EXPECT_EQ(out[0].turn, Warning::kWholeDeal);
    EXPECT_EQ(out[0].check, Check::kEnd);
  }
  std::vector<Warning> out;
  DealGuard::EndScreen({4, 5, 3}, out);
  EXPECT_EQ(out[0].detail, "the end screen showed with seats holding 4, 5 and 3 cards");
}

}  // namespace
}  // namespace ddz::testing
