// Every figure of Infer against a count over every split of small pools, made card by card.
#include "insight/infer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "card_text.h"

namespace ddz::testing {
namespace {

// The fractions are rounded doubles, so they are compared within a tolerance, not for equality.
constexpr double kTolerance = 1e-12;

// Each seat's count includes its known cards, so the pool must have exactly as many cards as both
// hands lack: with counts 7 and 4 and two cards known, nine.
struct SplitCase {
  std::string name;
  std::array<int, kOpponents> cards;  // seats 1 and 2
  std::array<std::string, kOpponents> known;
  std::string pool;  // the unseen cards whose holder is unknown
};

Snapshot SnapshotFrom(const SplitCase& c) {
  Snapshot s;
  s.ready = true;
  for (std::size_t i = 0; i < kOpponents; ++i) {
    s.opponents[i].cards = c.cards[i];
    s.opponents[i].known = Cards(c.known[i]);
  }
  // The pool keeps only a count for each rank, while the known cards stay as codes.
  for (CardCode code : Cards(c.pool)) ++s.pool[static_cast<std::size_t>(CardRankOf(code))];
  return s;
}

// The figures of one hand, counted over every way of dealing the pool's cards one by one.
struct Counted {
  // Indexed by the rank itself. This and the two figures below count splits until the end of the
  // count, then become fractions of all splits.
  std::array<double, kHighestPlainRank + 1> bomb{};
  double rocket = 0;
  double any_bomb = 0;
  // The highest rank found in at least one split, not in every split; empty when no split gives
  // such a group.
  std::optional<CardRank> top_single, top_pair, top_triple;
};

void Raise(std::optional<CardRank>& top, CardRank r) {
  if (!top || *top < r) top = r;
}

std::array<Counted, kOpponents> CountEverySplit(const SplitCase& c) {
  const std::vector<CardCode> pool = Cards(c.pool);
  // Choosing the first hand's missing cards settles the split, since the second hand gets the
  // rest. With 7 cards, two of them known, it takes 5 of the 9 in the pool.
  const int take = c.cards[0] - static_cast<int>(Cards(c.known[0]).size());
  std::array<std::array<int, kBigJokerRank + 1>, kOpponents> known{};
  for (std::size_t i = 0; i < kOpponents; ++i) {
    for (CardCode code : Cards(c.known[i])) ++known[i][static_cast<std::size_t>(CardRankOf(code))];
  }
  std::array<Counted, kOpponents> counted;
  int splits = 0;
  // A set bit gives that pool card to the first hand. The pool must stay below 32 cards for the
  // shift. An empty pool leaves mask 0 alone, which is one split when nothing is to be taken.
  for (std::uint32_t mask = 0; mask < (1U << pool.size()); ++mask) {
    if (std::popcount(mask) != take) continue;
    ++splits;
    // A fresh copy for each split, so cards dealt in one do not carry over to the next.
    auto held = known;
    for (std::size_t k = 0; k < pool.size(); ++k) {
      const std::size_t hand = (mask >> k) & 1U ? 0 : 1;
      ++held[hand][static_cast<std::size_t>(CardRankOf(pool[k]))];
    }
    for (std::size_t i = 0; i < kOpponents; ++i) {
      const auto& h = held[i];
      Counted& out = counted[i];
      bool any = h[kSmallJokerRank] == 1 && h[kBigJokerRank] == 1;
      if (any) out.rocket += 1;
      for (CardRank r = kLowestRank; r <= kBigJokerRank; ++r) {
        const int n = h[static_cast<std::size_t>(r)];
        if (n >= 1) Raise(out.top_single, r);
        // The jokers count as singles only, and their ranks lie past the end of the bomb array.
        if (r > kHighestPlainRank) continue;
        if (n >= 2) Raise(out.top_pair, r);
        if (n >= 3) Raise(out.top_triple, r);
        if (n == 4) {
          out.bomb[static_cast<std::size_t>(r)] += 1;
          any = true;
        }
      }
      // Counted once per split however many bombs the hand holds, so it is no sum of the others.
      // With nine of four 9s, four Ts and two more cards, each bomb comes in 6 of 10 splits, but
      // one of them in all 10.
      if (any) out.any_bomb += 1;
    }
  }
  EXPECT_GT(splits, 0);
  for (Counted& out : counted) {
    for (double& b : out.bomb) b /= splits;
    out.rocket /= splits;
    out.any_bomb /= splits;
  }
  return counted;
}

const SplitCase kCases[] = {
    {"own seat landlord: the farmers' hands unknown, a bomb and both jokers in the pool",
     {6, 5},
     {"", ""},
     "3s 3h 3c 3d 7s 7h Ks 2s 2h SJ BJ"},
    {"an opponent landlord with one base card played, the other two known",
     {7, 4},
     {"4s Ad", ""},
     "4h 4c 4d 9s 9h 9c 9d Qs SJ"},
    {"the landlord had the first turn: the face-up card and a joker known, the farmer on one card",
     {8, 1},
     {"Th BJ", ""},
     "Ts Tc Td SJ 5s 5h 6s"},
    {"the jokers split: the big one known to the landlord, the small one in the pool; the queens "
     "split between the known cards of both",
     {6, 6},
     {"Qs", "BJ"},
     "SJ 8s 8h 8c 8d Js Jh Qh Qc As"},
    {"an opponent with no cards left holds nothing: the other holds the whole pool",
     {0, 7},
     {"", ""},
     "5s 5h 5c 5d 6s SJ BJ"},
    {"an opponent with one card", {1, 9}, {"", ""}, "3s 3h 3c 3d 2s 2h 2c As SJ BJ"},
    {"a bomb is certain though neither bomb alone is",
     {9, 1},
     {"", ""},
     "9s 9h 9c 9d Ts Th Tc Td 3s 4s"},
    {"every card known: a known bomb, no pool", {5, 1}, {"6s 6h 6c 6d Ks", "Kh"}, ""},
    {"a known bomb beside a pool", {5, 3}, {"6s 6h 6c 6d", ""}, "7s 7h 3s 4s"},
    {"late in a deal: sixteen unknown cards, two possible bombs and the rocket",
     {9, 8},
     {"Jd", ""},
     "Js Jh Jc As Ah Ac Ad 2s 2h 5s 5h 6d 7c 8h SJ BJ"},
};

TEST(Infer, EveryFigureMatchesACountOverEverySplit) {
  for (const SplitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<Insight> insight = Infer(SnapshotFrom(c));
    // Fatal, because the result is dereferenced below.
    ASSERT_TRUE(insight.has_value());
    const std::array<Counted, kOpponents> counted = CountEverySplit(c);
    for (std::size_t i = 0; i < kOpponents; ++i) {
      SCOPED_TRACE("seat " + std::to_string(i + 1));
      const OpponentInsight& got = insight->opponents[i];
      const Counted& want = counted[i];
      EXPECT_EQ(got.seat, static_cast<int>(i) + 1);
      EXPECT_EQ(got.known, Cards(c.known[i]));
      for (CardRank r = kLowestRank; r <= kHighestPlainRank; ++r) {
        EXPECT_NEAR(got.bomb[static_cast<std::size_t>(r)], want.bomb[static_cast<std::size_t>(r)],
                    kTolerance)
            << "bomb of rank " << r;
      }
      EXPECT_NEAR(got.rocket, want.rocket, kTolerance);
      EXPECT_NEAR(got.any_bomb, want.any_bomb, kTolerance);
      EXPECT_EQ(got.top_single, want.top_single);
      EXPECT_EQ(got.top_pair, want.top_pair);
      EXPECT_EQ(got.top_triple, want.top_triple);
    }
  }
}

// One snapshot that holds together, and ways of breaking it.
Snapshot Sound() {
  // The hands lack two cards and one, which the three pool cards fill. Most cases below keep such
  // a balance, so that the total alone does not give them away.
  return SnapshotFrom({"", {3, 2}, {"Ks", "SJ"}, "3s 3h 5d"});
}

TEST(Infer, ASnapshotThatContradictsItselfGivesNoFigures) {
  struct Case {
    std::string name;
    std::function<void(Snapshot&)> change;
  };
  const Case cases[] = {
      {"not ready", [](Snapshot& s) { s.ready = false; }},
      {"a pool card more than the hands lack", [](Snapshot& s) { ++s.pool[9]; }},
      {"a pool card fewer than the hands lack", [](Snapshot& s) { --s.pool[3]; }},
      {"more known cards than the hand holds", [](Snapshot& s) { s.opponents[1].cards = 0; }},
      {"a count below zero",
       [](Snapshot& s) {
         s.opponents[0].known.clear();
         s.opponents[0].cards = -1;
         // With no pool, the hands lack -1 and 1 cards, which adds up to zero; only the negative
         // count is wrong.
         s.pool = {};
       }},
      {"a known card also struck: below none left of its rank",
       [](Snapshot& s) {
         s.pool[13] = -1;
         // The added 9 makes up for the king taken below zero, so the pool still totals three.
         s.pool[9] = 1;
       }},
      {"five cards of a rank",
       [](Snapshot& s) {
         s.pool[3] = 5;
         s.pool[5] = 0;
         // The first hand now lacks four cards and the second one, matching the five 3s in the
         // pool.
         s.opponents[0].cards = 5;
       }},
      {"a joker twice",
       [](Snapshot& s) {
         s.pool[kSmallJokerRank] = 1;
         // One 3 makes way for the second small joker, the first being known in the other hand.
         s.pool[3] = 1;
       }},
      {"the same card known in both hands",
       [](Snapshot& s) {
         s.opponents[0].known = Cards("Ks");
         // Two kings are within the four of that rank and the totals still fit, so the clash shows
         // only in the card codes.
         s.opponents[1].known = Cards("Ks");
       }},
      {"a code that is no card", [](Snapshot& s) { s.opponents[1].known = {55}; }},
      {"no card", [](Snapshot& s) { s.opponents[1].known = {kNoCard}; }},
  };
  // The unbroken snapshot must give figures, or the refusals below would prove nothing about the
  // changes.
  ASSERT_TRUE(Infer(Sound()).has_value());
  for (const Case& c : cases) {
    Snapshot s = Sound();
    c.change(s);
    EXPECT_FALSE(Infer(s).has_value()) << c.name;
  }
}

}  // namespace
}  // namespace ddz::testing
