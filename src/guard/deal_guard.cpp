/*
 * Follows a deal turn by turn and appends a warning for whatever breaks the rules of the game. A
 * pass only moves the round along; a play is first classified and compared with the one on the
 * table, then counted against its seat's hand and the deck. The round state and the per-rank
 * counts carry over between turns, so turns must come in log order, with a reset before a new
 * deal.
 */
#include "guard/deal_guard.h"

#include <string>

#include "recognition/card_names.h"

namespace ddz::guard {
namespace {

int CardsOfRank(CardRank rank) {
  return rank >= kSmallJokerRank ? 1 : 4;
}

// The counting code tests this before it indexes a per-rank array, because a play may carry values
// outside the range.
bool IsRank(CardRank rank) {
  return rank >= kLowestRank && rank <= kBigJokerRank;
}

std::string SeatText(int seat) {
  return "seat " + std::to_string(seat);
}

}  // namespace

std::string RanksText(std::span<const CardRank> ranks) {
  std::string text;
  for (CardRank r : ranks) {
    if (!text.empty()) text += ' ';
    text += IsRank(r) ? RankName(r) : "?";
  }
  return text;
}

void DealGuard::Reset() {
  *this = DealGuard{};
}

// Adds to the counts without clearing them, so it is meant to run once per deal, after Reset.
void DealGuard::OwnHand(std::span<const CardRank> ranks) {
  own_hand_read_ = true;
  for (CardRank r : ranks) {
    if (!IsRank(r)) continue;
    ++seen_[static_cast<std::size_t>(r)];
    ++own_left_[static_cast<std::size_t>(r)];
  }
}

void DealGuard::Turn(int turn, int seat, std::span<const CardRank> play, int held,
                     std::vector<Warning>& out) {
  if (play.empty()) {
    // Two passes after a play end the round: the seat that played leads freely.
    if (table_ != Table::kFree && ++passes_ == 2) table_ = Table::kFree;
    return;
  }
  CheckRound(turn, play, out);
  CheckCount(turn, seat, play, held, out);
}

void DealGuard::CheckRound(int turn, std::span<const CardRank> play, std::vector<Warning>& out) {
  const std::optional<Combination> combination = Classify(play);
  if (!combination) {
    out.push_back({turn, Check::kCombination, RanksText(play) + " is no combination"});
    // The next play then has nothing to be compared with and draws no beats warning.
    table_ = Table::kUnknown;
  } else {
    if (table_ == Table::kKnown && !Beats(*combination, on_table_)) {
      out.push_back({turn, Check::kBeats, RanksText(play) + " does not beat the play before it"});
    }
    // A play that failed to beat still becomes the one to beat.
    table_ = Table::kKnown;
    on_table_ = *combination;
  }
  passes_ = 0;
}

void DealGuard::CheckCount(int turn, int seat, std::span<const CardRank> play, int held,
                           std::vector<Warning>& out) {
  const int cards = static_cast<int>(play.size());
  if (cards > held) {
    out.push_back({turn, Check::kCount,
                   SeatText(seat) + " plays " + std::to_string(cards) + " cards and holds " +
                       std::to_string(held)});
  }
  // The own cards were counted when the hand was read; a play must come out of that hand.
  std::array<bool, kBigJokerRank + 1> told{};
  // Keeps a play to one warning per rank, however many of its cards are too many.
  for (CardRank r : play) {
    if (!IsRank(r)) continue;
    const auto i = static_cast<std::size_t>(r);
    if (seat == 0 && own_hand_read_) {
      if (own_left_[i] > 0) {
        --own_left_[i];
      } else if (!told[i]) {
        told[i] = true;
        out.push_back({turn, Check::kCount,
                       SeatText(seat) + " plays a " + RankName(r) + " it does not hold"});
      }
      continue;
    }
    if (seat == 0) continue;  // a hand never read: nothing to count the own plays against
    // With two 7s in the own hand, the opponents' third 7 makes the count 5 and warns.
    if (++seen_[i] > CardsOfRank(r) && !told[i]) {
      told[i] = true;
      out.push_back({turn, Check::kCount,
                     RankName(r) + " seen " + std::to_string(seen_[i]) + " times; the deck has " +
                         std::to_string(CardsOfRank(r))});
    }
  }
}

void DealGuard::EndScreen(const std::array<int, 3>& cards_left, std::vector<Warning>& out) {
  int out_of_cards = 0;
  // Counts of 0, 5 and 3 give one seat out and no warning; 0, 0 and 4 give two, and warn.
  for (int left : cards_left) out_of_cards += left <= 0 ? 1 : 0;
  if (out_of_cards == 1) return;
  out.push_back({Warning::kWholeDeal, Check::kEnd,
                 "the end screen showed with seats holding " + std::to_string(cards_left[0]) +
                     ", " + std::to_string(cards_left[1]) + " and " +
                     std::to_string(cards_left[2]) + " cards"});
}

}  // namespace ddz::guard
