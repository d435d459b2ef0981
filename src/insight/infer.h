// Figures about the opponents' hands: for each, the cards it is known to hold, the chance of each
// bomb, of the rocket and of any of them, and the highest single, pair and triple it may hold.
// The unseen cards whose holder is not known are taken as dealt uniformly at random between the
// two hands, as many to each as it holds beyond its known cards; every figure is counted exactly
// over all such splits.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "insight/snapshot.h"
#include "recognition/cards.h"

namespace ddz {

inline constexpr CardRank kHighestPlainRank = 15;  // the 2

struct OpponentInsight {
  int seat = 0;
  std::vector<CardCode> known;
  // Per rank 3..15: the chance that the hand holds all four cards of it.
  std::array<double, kHighestPlainRank + 1> bomb{};
  double rocket = 0;    // both jokers
  double any_bomb = 0;  // at least one bomb or the rocket
  // The highest rank of which the hand holds at least one, two, three cards in some split;
  // none where it holds that many of no rank in any split. A single may be a joker.
  std::optional<CardRank> top_single;
  std::optional<CardRank> top_pair;
  std::optional<CardRank> top_triple;
  friend bool operator==(const OpponentInsight&, const OpponentInsight&) = default;
};

struct Insight {
  std::array<OpponentInsight, kOpponents> opponents;  // [0] seat 1, [1] seat 2
  friend bool operator==(const Insight&, const Insight&) = default;
};

// No figures when the snapshot is not ready or contradicts itself: counts below zero or below
// the known cards, a card known twice, more cards of a rank than the deck has, or a pool whose
// size is not what the two hands lack.
std::optional<Insight> Infer(const Snapshot& snapshot);

}  // namespace ddz
