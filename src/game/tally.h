// The tally's operations on the deal model: striking seen cards, applying the own hand and each
// seat's play, logging turns and passes, the rocket rule, and the rank lights. Every change the
// windows must show goes to the DealDisplay as it happens.
#pragma once

#include "game/deal_display.h"
#include "game/deal_model.h"

namespace ddz {

// Which lights a prune looks at.
enum class PruneMode : int {
  kOwnLandlord = 0,       // the own hand (with the base cards) has been struck
  kOpponentLandlord = 1,  // only the four known cards count
  kPlay = 2,              // the cards just read, still as CardCodes
};

class Tally {
 public:
  Tally(DealModel& model, DealDisplay& display) : m_(model), display_(display) {}

  // The read's CardCodes become CardRanks in place.
  void ToRanks();
  // Marks one unseen card of `rank` as seen, the highest code of the rank first.
  void StrikeRank(CardRank rank);
  // Strikes every rank of the own hand just read (as ranks).
  void ApplyHand();
  // Applies a play of TurnSeat (as ranks) to its count and, for an opponent, to the unseen
  // cards. False when an opponent's count went below 0: a misread.
  [[nodiscard]] bool ApplyPlay();
  // Marks played, and greys, every known card that the read (as CardCodes) contains.
  void MarkKnownPlayed();
  // Appends the read (as ranks) to the turn log. False when the log is full or the read has
  // more cards than an entry holds.
  [[nodiscard]] bool AppendTurn();
  // Appends a pass. False when the log is full.
  [[nodiscard]] bool AppendPass();

  // The step after a seat's play has been read: the rocket rule, then grey, prune, strike, count
  // and log. False on a misread (the caller resets the deal). The read is empty afterwards.
  [[nodiscard]] bool LogPlay();
  // The step after the own hand has been read: strike its ranks. The read is empty afterwards.
  void OwnHandStep();

  // All lights on in the landlord's colour, then put out by what is already known.
  void ArmLights();
  void PruneLights(PruneMode mode);

 private:
  bool IsRocket() const;
  void LightOff(CardRank rank);
  bool ApplyAndLog();

  DealModel& m_;
  DealDisplay& display_;
};

// The light that stands for a card: its rank, with both jokers on light 16.
constexpr CardRank LightOf(CardCode code) {
  return code >= kSmallJoker ? kLastLight : CardRankOf(code);
}

}  // namespace ddz
