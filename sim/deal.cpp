#include "sim/deal.h"

#include <algorithm>

namespace ddzsim {
namespace {

constexpr int kShowcaseOneIn = 8;

struct RankGroup {
  Rank rank;
  int count;
};

// `how_many` distinct plain ranks outside low..low+length-1 (and not beside it when
// `keep_apart`, so single kickers never make a longer chain).
std::vector<Rank> OtherRanks(Rank low, int length, int how_many, bool keep_apart, Random& random) {
  std::vector<Rank> ranks;
  for (Rank rank = kLowestRank; rank <= kTwoRank; ++rank) {
    const Rank from = keep_apart ? low - 1 : low;
    const Rank to = keep_apart ? low + length : low + length - 1;
    if (rank < from || rank > to) ranks.push_back(rank);
  }
  random.Shuffle(ranks);
  ranks.resize(how_many);
  return ranks;
}

// The ranks of one long play, chosen at random among the shapes that fit a 17-card hand.
std::vector<RankGroup> LongPlayShape(Random& random) {
  std::vector<RankGroup> groups;
  auto run = [&](int length, int per_rank) {
    const Rank low = kLowestRank + random.Below(kAceRank - kLowestRank - length + 2);
    for (Rank rank = low; rank < low + length; ++rank) groups.push_back({rank, per_rank});
    return low;
  };
  switch (random.Below(4)) {
    case 0:
      run(5, 3);
      break;
    case 1: {
      const Rank low = run(3, 3);
      for (Rank rank : OtherRanks(low, 3, 3, false, random)) groups.push_back({rank, 2});
      break;
    }
    case 2: {
      const Rank low = run(4, 3);
      for (Rank rank : OtherRanks(low, 4, 4, true, random)) groups.push_back({rank, 1});
      break;
    }
    default:
      run(8, 2);
      break;
  }
  return groups;
}

// Swaps the cards of a long play into the first places of `seat`'s share of the shuffled deck.
void StackLongPlay(std::vector<Card>& deck, int seat, Random& random) {
  auto place = deck.begin() + seat * kDealtPerSeat;
  for (const RankGroup& group : LongPlayShape(random)) {
    std::vector<int> slots = {1, 2, 3, 4};
    random.Shuffle(slots);
    for (int i = 0; i < group.count; ++i, ++place) {
      std::iter_swap(place, std::find(deck.begin(), deck.end(), MakeCard(group.rank, slots[i])));
    }
  }
}

}  // namespace

Deal DealCards(Random& random) {
  std::vector<Card> deck = FullDeck();
  random.Shuffle(deck);
  Deal deal;
  if (random.Below(kShowcaseOneIn) == 0) {
    deal.showcase_seat = random.Below(kSeats);
    StackLongPlay(deck, *deal.showcase_seat, random);
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto first = deck.begin() + seat * kDealtPerSeat;
    deal.hands[seat].assign(first, first + kDealtPerSeat);
    SortForDisplay(deal.hands[seat]);
  }
  std::copy(deck.end() - kBaseCardCount, deck.end(), deal.base.begin());
  const int face_up_at = random.Below(kSeats * kDealtPerSeat);
  deal.face_up = deck[face_up_at];
  deal.first_bidder = face_up_at / kDealtPerSeat;
  return deal;
}

}  // namespace ddzsim
