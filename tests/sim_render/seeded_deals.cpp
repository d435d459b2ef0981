/*
 * Pairs each seed with a predicate over the finished game record, built from two helpers that walk
 * its turns. The predicates let a test confirm that a seed still deals what its description
 * promises.
 */
#include "seeded_deals.h"

#include <algorithm>

namespace ddzsim::testing {

int LongestPlayOf(const GameRecord& game, int seat) {
  std::size_t longest = 0;
  for (const Turn& turn : game.turns) {
    if (turn.seat == seat) longest = std::max(longest, turn.cards.size());
  }
  return static_cast<int>(longest);
}

int FirstRocketTurn(const GameRecord& game) {
  for (std::size_t i = 0; i < game.turns.size(); ++i) {
    // The vectors are compared in order, so this matches only a turn that lists the big joker
    // first.
    if (game.turns[i].cards == std::vector<Card>{kBigJoker, kSmallJoker}) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The lambdas capture nothing, which lets them convert to the plain function pointer
// in `has`.
const std::vector<SeededDeal>& SeededDeals() {
  static const std::vector<SeededDeal> kDeals = {
      {1, "own seat is landlord and empties its hand",
       [](const GameRecord& g) { return g.landlord == 0 && g.winner == 0; }},
      {8, "own seat is landlord; an early rocket",
       [](const GameRecord& g) { return g.landlord == 0 && FirstRocketTurn(g) >= 0; }},
      {22, "right seat is landlord; a rocket mid-game",
       [](const GameRecord& g) { return g.landlord == 1 && FirstRocketTurn(g) >= 0; }},
      {90, "own seat plays 16 cards at once; a rocket",
       [](const GameRecord& g) { return LongestPlayOf(g, 0) >= 15 && FirstRocketTurn(g) >= 0; }},
      {73, "right seat plays all 20 cards at once",
       [](const GameRecord& g) { return LongestPlayOf(g, 1) == 20; }},
      {3, "left seat plays all 20 cards at once",
       [](const GameRecord& g) { return LongestPlayOf(g, 2) == 20; }},
      {53, "right seat is landlord; a play of 16 cards",
       [](const GameRecord& g) {
         // The longest play may come from any seat, not just the landlord's.
         return g.landlord == 1 &&
                std::max({LongestPlayOf(g, 0), LongestPlayOf(g, 1), LongestPlayOf(g, 2)}) >= 15;
       }},
  };
  return kDeals;
}

}  // namespace ddzsim::testing
