// Seeded deals: every card dealt once, the face-up card and first bidder agree, the same seed
// deals the same cards, and showcase deals really hold a long play.
#include "sim/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "sim/bidding.h"
#include "sim/legal_plays.h"

namespace ddzsim {
namespace {

constexpr std::uint64_t kSeeds = 300;

TEST(DealTest, EveryCardIsDealtExactlyOnce) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Random random(seed);
    const Deal deal = DealCards(random);
    std::vector<Card> all(deal.base.begin(), deal.base.end());
    for (const std::vector<Card>& hand : deal.hands) {
      EXPECT_EQ(hand.size(), static_cast<std::size_t>(kDealtPerSeat)) << "seed " << seed;
      all.insert(all.end(), hand.begin(), hand.end());
    }
    // Sorting removes the question of who got which card. A card dealt twice or left out then
    // makes the vector differ from the full deck.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, FullDeck()) << "seed " << seed;
  }
}

TEST(DealTest, FaceUpCardIsInTheFirstBiddersHand) {
  // Collects the seats that bid first across the seeds. A deal that gave the first bid to one
  // fixed seat would pass the check inside the loop but fail the size check after it.
  std::set<int> first_bidders;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Random random(seed);
    const Deal deal = DealCards(random);
    const std::vector<Card>& hand = deal.hands[deal.first_bidder];
    EXPECT_NE(std::find(hand.begin(), hand.end(), deal.face_up), hand.end()) << "seed " << seed;
    first_bidders.insert(deal.first_bidder);
  }
  EXPECT_EQ(first_bidders.size(), static_cast<std::size_t>(kSeats));
}

TEST(DealTest, SameSeedSameDealOtherSeedOtherDeal) {
  // Each deal gets a generator of its own, so the first two start from the same state and the
  // third from another.
  Random a(42), b(42), c(43);
  const Deal first = DealCards(a), again = DealCards(b), other = DealCards(c);
  EXPECT_EQ(first.hands, again.hands);
  EXPECT_EQ(first.base, again.base);
  EXPECT_EQ(first.face_up, again.face_up);
  EXPECT_EQ(first.first_bidder, again.first_bidder);
  EXPECT_NE(first.hands, other.hands);
}

TEST(DealTest, HandsAreInShownOrder) {
  Random random(5);
  for (const std::vector<Card>& hand : DealCards(random).hands) {
    for (std::size_t i = 1; i < hand.size(); ++i) {
      // Ranks fall along the hand, and equal ranks go by falling card code. The comparison of
      // codes is strict, so the same card twice fails too.
      const bool in_order = RankOf(hand[i - 1]) > RankOf(hand[i]) ||
                            (RankOf(hand[i - 1]) == RankOf(hand[i]) && hand[i - 1] > hand[i]);
      EXPECT_TRUE(in_order) << hand[i - 1] << " before " << hand[i];
    }
  }
}

TEST(DealTest, ShowcaseSeatHoldsAPlayOfFifteenCardsOrMore) {
  int showcases = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Random random(seed);
    const Deal deal = DealCards(random);
    if (!deal.showcase_seat) continue;
    ++showcases;
    int longest = 0;
    // Only the dealt hand is searched, without the base cards, so the long play must be there
    // before the landlord is known.
    for (const Play& play : LegalPlays(CountRanksOfCards(deal.hands[*deal.showcase_seat]))) {
      longest = std::max(longest, play.CardCount());
    }
    EXPECT_GE(longest, 15) << "seed " << seed;
  }
  // Deals with no showcase seat are skipped above, so without this check the test would pass if
  // none ever came up.
  EXPECT_GT(showcases, 0);
}

TEST(BiddingTest, LandlordIsTheHighestBidderOrTheFirstBidderWhenAllPass) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Random random(seed);
    const Deal deal = DealCards(random);
    const BiddingResult result = RunBidding(deal, random);
    ASSERT_FALSE(result.bids.empty());
    EXPECT_EQ(result.bids.front().seat, deal.first_bidder);
    int highest = 0;
    // Starts at the first bidder, which is the answer when no one bids. Each real bid then moves
    // it: with first bidder 1 and bids 0, 2, 3 it goes from seat 1 to seat 2, then to seat 0.
    int expected = deal.first_bidder;
    for (std::size_t i = 0; i < result.bids.size(); ++i) {
      const Bid& bid = result.bids[i];
      EXPECT_EQ(bid.seat, (deal.first_bidder + static_cast<int>(i)) % kSeats);
      // An amount of 0 is a pass. It keeps its place in the seat order checked above but is exempt
      // from the rule that bids must rise.
      if (bid.amount == 0) continue;
      EXPECT_GT(bid.amount, highest) << "seed " << seed;
      EXPECT_LE(bid.amount, 3);
      highest = bid.amount;
      expected = bid.seat;
    }
    // A bid of 3 ends the bidding at once.
    EXPECT_TRUE(result.bids.size() == kSeats || result.bids.back().amount == 3) << "seed " << seed;
    EXPECT_EQ(result.landlord, expected) << "seed " << seed;
  }
}

}  // namespace
}  // namespace ddzsim
