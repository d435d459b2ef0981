// The stand-in's own cards, numbered as the client window shows them to the counter: a card code
// 1..54 with its suit, and a rank 3..17 without. Kept apart from the counter's types on purpose:
// the stand-in plays the part of a separate program.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace ddzsim {

// 1..52 are (face - 3) * 4 + suit slot (1 spades, 2 hearts, 3 clubs, 4 diamonds),
// 53 the small joker, 54 the big joker.
using Card = int;
// 3..14 the faces 3 to A, 15 the "2", 16 the small joker, 17 the big joker.
using Rank = int;

inline constexpr int kDeckSize = 54;
inline constexpr Card kSmallJoker = 53;
inline constexpr Card kBigJoker = 54;

inline constexpr Rank kLowestRank = 3;
inline constexpr Rank kAceRank = 14;  // chains stop here
inline constexpr Rank kTwoRank = 15;
inline constexpr Rank kSmallJokerRank = 16;
inline constexpr Rank kBigJokerRank = 17;
inline constexpr Rank kHighestRank = kBigJokerRank;

constexpr Rank RankOf(Card card) {
  if (card == kBigJoker) return kBigJokerRank;
  return (card - 1) / 4 + kLowestRank;  // the small joker falls out as 16
}

// A plain card from its face 3..15 and suit slot 1..4.
constexpr Card MakeCard(Rank face, int slot) {
  return (face - kLowestRank) * 4 + slot;
}

// How many cards of each rank a hand or a play holds.
class RankCounts {
 public:
  RankCounts() = default;

  int operator[](Rank rank) const { return counts_[rank]; }
  void Add(Rank rank, int how_many = 1) {
    counts_[rank] += how_many;
    total_ += how_many;
  }
  void Remove(Rank rank, int how_many = 1) { Add(rank, -how_many); }
  int Total() const { return total_; }
  bool Empty() const { return total_ == 0; }
  // True when every card of `part` is available here.
  bool Contains(const RankCounts& part) const;

  bool operator==(const RankCounts&) const = default;

 private:
  std::array<int, kHighestRank + 1> counts_{};
  int total_ = 0;
};

RankCounts CountRanksOfCards(std::span<const Card> cards);
RankCounts CountRanks(std::span<const Rank> ranks);

// The full deck 1..54 in code order.
std::vector<Card> FullDeck();

// Highest rank first, and within a rank the higher code first: the order the client lays out
// a hand, and the order a rocket shows its jokers.
void SortForDisplay(std::vector<Card>& cards);

}  // namespace ddzsim
