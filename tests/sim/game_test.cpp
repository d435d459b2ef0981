// Whole games replayed from their records: every turn is the right seat's, every play is legal, in
// the hand and shown in the client's order, the lead passes as the rules say, and the game stops
// when a hand is empty.
#include "sim/game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ddzsim {
namespace {

constexpr std::uint64_t kSeeds = 300;

// Cards in a play's main group, which the client shows before the kickers.
int MainGroupSize(const PlayType& type) {
  switch (type.kind) {
    case PlayKind::kSingle:
      return 1;
    case PlayKind::kPair:
    case PlayKind::kRocket:
      return 2;
    case PlayKind::kTrio:
    case PlayKind::kTrioWithSingle:
    case PlayKind::kTrioWithPair:
      return 3;
    case PlayKind::kBomb:
    case PlayKind::kFourWithTwoSingles:
    case PlayKind::kFourWithTwoPairs:
      return 4;
    case PlayKind::kSingleChain:
      return type.length;
    case PlayKind::kPairChain:
      return 2 * type.length;
    case PlayKind::kTrioChain:
    case PlayKind::kAirplaneWithSingles:
    case PlayKind::kAirplaneWithPairs:
      return 3 * type.length;
  }
  return 0;
}

bool RanksFallFrom(const std::vector<Card>& cards, std::size_t from, std::size_t to) {
  for (std::size_t i = from + 1; i < to; ++i) {
    if (RankOf(cards[i]) > RankOf(cards[i - 1])) return false;
  }
  return true;
}

void ExpectGameFollowsTheRules(const GameRecord& record) {
  SCOPED_TRACE("seed " + std::to_string(record.seed));
  std::array<std::vector<Card>, kSeats> hands = record.deal.hands;
  hands[record.landlord].insert(hands[record.landlord].end(), record.deal.base.begin(),
                                record.deal.base.end());
  ASSERT_FALSE(record.turns.empty());
  EXPECT_EQ(record.turns.front().seat, record.landlord);

  std::optional<PlayType> to_beat;
  int last_player = record.landlord;
  int passes = 0;
  for (std::size_t n = 0; n < record.turns.size(); ++n) {
    const Turn& turn = record.turns[n];
    SCOPED_TRACE("turn " + std::to_string(n));
    EXPECT_EQ(turn.seat, (record.landlord + static_cast<int>(n)) % kSeats);
    // Every hand still has cards while the game goes on.
    for (const std::vector<Card>& hand : hands) ASSERT_FALSE(hand.empty());
    if (turn.IsPass()) {
      ASSERT_TRUE(to_beat) << "a leading seat passed";
      if (++passes == 2) {
        to_beat.reset();
        passes = 0;
        EXPECT_EQ(NextSeat(turn.seat), last_player);
      }
      continue;
    }
    const std::optional<PlayType> type = Classify(CountRanksOfCards(turn.cards));
    ASSERT_TRUE(type) << "not a legal play";
    if (to_beat) {
      EXPECT_TRUE(Beats(*type, *to_beat));
    }
    const std::size_t main = MainGroupSize(*type);
    EXPECT_TRUE(RanksFallFrom(turn.cards, 0, main) &&
                RanksFallFrom(turn.cards, main, turn.cards.size()))
        << "cards not in shown order";
    if (type->kind == PlayKind::kRocket) {
      EXPECT_EQ(turn.cards.front(), kBigJoker);
    }
    std::vector<Card>& hand = hands[turn.seat];
    for (Card card : turn.cards) {
      const auto at = std::find(hand.begin(), hand.end(), card);
      ASSERT_NE(at, hand.end()) << "card " << card << " is not in the hand";
      hand.erase(at);
    }
    to_beat = type;
    last_player = turn.seat;
    passes = 0;
  }
  // The last turn emptied its seat's hand and no other.
  EXPECT_FALSE(record.turns.back().IsPass());
  EXPECT_EQ(record.winner, record.turns.back().seat);
  for (int seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(hands[seat].empty(), seat == record.winner) << "seat " << seat;
  }
}

TEST(GameTest, EveryTurnFollowsTheRules) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) ExpectGameFollowsTheRules(PlayGame(seed));
}

TEST(GameTest, SameSeedPlaysTheSameGame) {
  for (std::uint64_t seed : {1u, 77u, 4096u}) {
    const GameRecord first = PlayGame(seed), again = PlayGame(seed);
    EXPECT_EQ(first.deal.hands, again.deal.hands);
    EXPECT_EQ(first.landlord, again.landlord);
    ASSERT_EQ(first.turns.size(), again.turns.size());
    for (std::size_t n = 0; n < first.turns.size(); ++n) {
      EXPECT_EQ(first.turns[n].seat, again.turns[n].seat);
      EXPECT_EQ(first.turns[n].cards, again.turns[n].cards);
    }
  }
  EXPECT_NE(PlayGame(1).deal.hands, PlayGame(2).deal.hands);
}

}  // namespace
}  // namespace ddzsim
