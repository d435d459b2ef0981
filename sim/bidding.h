// The bidding for landlord: from the first bidder round the table, each seat once, a bid of 1 to
// 3 above the highest so far or a pass; a 3 ends it. The stand-in never redeals: when every seat
// passes, the first bidder takes the base cards.
#pragma once

#include <vector>

#include "sim/deal.h"
#include "sim/random.h"

namespace ddzsim {

struct Bid {
  int seat = 0;
  int amount = 0;  // 0 a pass
};

struct BiddingResult {
  std::vector<Bid> bids;
  int landlord = 0;
};

BiddingResult RunBidding(const Deal& deal, Random& random);

// How much a hand is worth bidding on: high cards, bombs and long plays.
int HandStrength(const std::vector<Card>& hand);

}  // namespace ddzsim
