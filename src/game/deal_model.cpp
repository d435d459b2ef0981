/*
 * Counts a rank's unseen cards from the per-card flags; a rank neither a joker's nor within
 * kLowestRank to 15 gives 0.
 */
#include "game/deal_model.h"

namespace ddz {

int DealModel::UnseenOfRank(CardRank rank) const {
  if (rank == kSmallJokerRank) return Unseen[kSmallJoker] ? 1 : 0;
  if (rank == kBigJokerRank) return Unseen[kBigJoker] ? 1 : 0;
  if (rank < kLowestRank || rank > 15) return 0;
  int n = 0;
  for (int c = LowestCodeOf(rank); c <= HighestCodeOf(rank); ++c)
    n += Unseen[static_cast<std::size_t>(c)] ? 1 : 0;
  return n;
}

}  // namespace ddz
