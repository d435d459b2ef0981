// What the deal model says about the two opponents' hands, as plain values: how many cards each
// holds, which cards each is known to hold, and how many cards of each rank are unseen with no
// known holder.
#pragma once

#include <array>
#include <vector>

#include "game/deal_model.h"
#include "recognition/cards.h"

namespace ddz {

inline constexpr int kOpponents = 2;  // seats 1 and 2
constexpr int OpponentSeat(int index) {
  return index + 1;
}

struct OpponentHand {
  int cards = 0;                // cards in hand
  std::vector<CardCode> known;  // cards known to be in the hand, not yet played
  friend bool operator==(const OpponentHand&, const OpponentHand&) = default;
};

struct Snapshot {
  // The landlord is found and the own hand read: before that the unseen cards are not the two
  // opponents' hands, and nothing can be inferred.
  bool ready = false;
  std::array<OpponentHand, kOpponents> opponents;  // [0] seat 1, [1] seat 2
  // Per rank 3..17: unseen cards not known to be in either hand. By rank, not by code: the tally
  // strikes a rank's highest unseen code whichever card of the rank was seen, so which codes are
  // left says nothing about suits. Negative where the model contradicts itself.
  std::array<int, kBigJokerRank + 1> pool{};
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The seat the face-up card was dealt to, -1 while unknown. The game client deals the face-up
// card to the seat that bids first, which is the seat showing the first turn mark.
int FaceUpCardHolder(const DealModel& model);

// The opponents' hands as the model knows them: the base cards not yet played in the landlord's,
// the face-up card, not yet played, in its holder's.
Snapshot SnapshotOf(const DealModel& model);

}  // namespace ddz
