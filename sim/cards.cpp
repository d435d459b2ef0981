/*
 * Counts cards by rank, builds the ordered deck and sorts hands for showing; suits drop out of the
 * counts.
 */
#include "sim/cards.h"

#include <algorithm>

namespace ddzsim {

bool RankCounts::Contains(const RankCounts& part) const {
  for (Rank rank = kLowestRank; rank <= kHighestRank; ++rank) {
    if (part[rank] > counts_[rank]) return false;
  }
  return true;
}

RankCounts CountRanksOfCards(std::span<const Card> cards) {
  RankCounts counts;
  for (Card card : cards) counts.Add(RankOf(card));
  return counts;
}

RankCounts CountRanks(std::span<const Rank> ranks) {
  RankCounts counts;
  for (Rank rank : ranks) counts.Add(rank);
  return counts;
}

std::vector<Card> FullDeck() {
  std::vector<Card> deck(kDeckSize);
  for (int i = 0; i < kDeckSize; ++i) deck[i] = i + 1;
  return deck;
}

// The code breaks ties within a rank, so distinct cards have exactly one order: 8, 5, 6 becomes 8,
// 6, 5.
void SortForDisplay(std::vector<Card>& cards) {
  std::sort(cards.begin(), cards.end(), [](Card a, Card b) {
    if (RankOf(a) != RankOf(b)) return RankOf(a) > RankOf(b);
    return a > b;
  });
}

}  // namespace ddzsim
