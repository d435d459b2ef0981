// Checks each turn of a deal, as it is logged, against the rules of the game and the count of
// the deck: a play must be a combination, must beat the play it follows in the round, may not
// strike a rank more often than the deck holds it nor take more cards than its seat holds; and
// when the end screen shows, exactly one seat must be out of cards. It only reports: what the
// counter does with a turn is not its business.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "guard/combination.h"
#include "guard/warning.h"
#include "recognition/cards.h"

namespace ddz::guard {

class DealGuard {
 public:
  // A new deal: nothing struck, nothing on the table.
  void Reset();
  // The own hand (seat 0) as read, as ranks.
  void OwnHand(std::span<const CardRank> ranks);

  // Checks turn `turn` of seat `seat`: the ranks it played, or nothing for a pass; `held` is how
  // many cards the seat held before it. Failed checks are appended to `out`.
  void Turn(int turn, int seat, std::span<const CardRank> play, int held,
            std::vector<Warning>& out);

  // Checks the seats' counts when the end screen shows.
  static void EndScreen(const std::array<int, 3>& cards_left, std::vector<Warning>& out);

 private:
  void CheckCount(int turn, int seat, std::span<const CardRank> play, int held,
                  std::vector<Warning>& out);
  void CheckRound(int turn, std::span<const CardRank> play, std::vector<Warning>& out);

  // Per rank: cards seen, in the own hand or played by an opponent.
  std::array<int, kBigJokerRank + 1> seen_{};
  // Per rank: the own hand's cards not played yet; meaningful once the hand was read.
  std::array<int, kBigJokerRank + 1> own_left_{};
  bool own_hand_read_ = false;

  // The round: the play a following play must beat, and the passes since it.
  enum class Table { kFree, kKnown, kUnknown };  // kUnknown: the last play was no combination
  Table table_ = Table::kFree;
  Combination on_table_;
  int passes_ = 0;
};

// Ranks as the product spells them, one space apart: "3 4 4 6 7".
std::string RanksText(std::span<const CardRank> ranks);

}  // namespace ddz::guard
