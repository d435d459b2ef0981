/*
 * Copies the deal model into plain values in a fixed order: hand sizes, then known cards, then the
 * pool of unseen cards by rank. The pool step subtracts the known cards, so it has to come after
 * both uses of AddKnown. A model that is not ready gives a default snapshot.
 */
#include "insight/snapshot.h"

namespace ddz {

namespace {

constexpr int kFaceUpSlot = 0;
constexpr int kFirstBaseSlot = 1;
constexpr int kKnownSlots = 4;

bool IsOpponent(int seat) {
  return seat == 1 || seat == 2;
}

void AddKnown(const DealModel& model, int slot, Snapshot& snapshot, int seat) {
  const auto s = static_cast<std::size_t>(slot);
  const CardCode code = model.KnownCards[s];
  // A seat that is not 1 or 2, such as -1 for an unknown holder, stops here, which keeps seat - 1
  // a valid index.
  if (code == kNoCard || model.KnownPlayed[s] || !IsOpponent(seat)) return;
  snapshot.opponents[static_cast<std::size_t>(seat - 1)].known.push_back(code);
}

}  // namespace

int FaceUpCardHolder(const DealModel& model) {
  return model.FirstTurnSeat;
}

Snapshot SnapshotOf(const DealModel& model) {
  Snapshot snapshot;
  snapshot.ready = model.HandRead() && !model.GameOver;
  if (!snapshot.ready) return snapshot;
  for (int i = 0; i < kOpponents; ++i) {
    snapshot.opponents[static_cast<std::size_t>(i)].cards =
        model.CardsLeft[static_cast<std::size_t>(OpponentSeat(i))];
  }
  AddKnown(model, kFaceUpSlot, snapshot, FaceUpCardHolder(model));
  for (int slot = kFirstBaseSlot; slot < kKnownSlots; ++slot) {
    AddKnown(model, slot, snapshot, model.LandlordSeat);
  }
  // Once the own hand is read, the unseen cards are exactly the two opponents' hands.
  for (CardRank r = kLowestRank; r <= kBigJokerRank; ++r) {
    snapshot.pool[static_cast<std::size_t>(r)] = model.UnseenOfRank(r);
  }
  for (const OpponentHand& hand : snapshot.opponents) {
    for (CardCode code : hand.known) {
      // Three unseen cards of a rank, one of them known, leave 2 in the pool.
      if (IsCardCode(code)) --snapshot.pool[static_cast<std::size_t>(CardRankOf(code))];
    }
  }
  return snapshot;
}

}  // namespace ddz
