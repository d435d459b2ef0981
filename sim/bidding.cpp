#include "sim/bidding.h"

#include <algorithm>

#include "sim/legal_plays.h"

namespace ddzsim {
namespace {

constexpr int kLongPlayFrom = 8;

}  // namespace

int HandStrength(const std::vector<Card>& hand) {
  const RankCounts counts = CountRanksOfCards(hand);
  int strength = 4 * counts[kBigJokerRank] + 3 * counts[kSmallJokerRank] + 2 * counts[kTwoRank] +
                 counts[kAceRank];
  for (Rank rank = kLowestRank; rank <= kTwoRank; ++rank) {
    if (counts[rank] == 4) strength += 4;
  }
  // A play that sheds many cards at once is nearly half a win.
  int longest = 0;
  for (const Play& play : LegalPlays(counts)) longest = std::max(longest, play.CardCount());
  if (longest > kLongPlayFrom) strength += longest - kLongPlayFrom;
  return strength;
}

BiddingResult RunBidding(const Deal& deal, Random& random) {
  BiddingResult result;
  result.landlord = deal.first_bidder;
  int highest = 0;
  int seat = deal.first_bidder;
  for (int turn = 0; turn < kSeats && highest < 3; ++turn, seat = NextSeat(seat)) {
    // A little boldness or caution per seat, so weak hands sometimes bid and strong ones pass.
    const int worth = HandStrength(deal.hands[seat]) + random.Below(5) - 2;
    const int wish = worth >= 9 ? 3 : worth >= 6 ? 2 : worth >= 3 ? 1 : 0;
    const int amount = wish > highest ? wish : 0;
    result.bids.push_back({seat, amount});
    if (amount > 0) {
      highest = amount;
      result.landlord = seat;
    }
  }
  return result;
}

}  // namespace ddzsim
