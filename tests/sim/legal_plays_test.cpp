// Legal-play generation on real hands against a brute force over every sub-multiset of the hand,
// and the order in which a play's cards are shown.
#include "sim/legal_plays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "rank_text.h"
#include "sim/random.h"

namespace ddzsim::testing {
namespace {

// Every sub-multiset of `hand` that the rules accept, with its type.
std::map<std::string, PlayType> BruteForcePlays(const RankCounts& hand) {
  std::map<std::string, PlayType> plays;
  RankCounts part;
  // Walks the ranks from lowest to highest, choosing how many copies of each to take, with one
  // shared `part` holding the choices so far. The lambda receives itself as `self` because it has
  // no name to call inside its own body.
  auto visit = [&](auto& self, Rank rank) -> void {
    if (rank > kHighestRank) {
      if (std::optional<PlayType> type = Classify(part)) plays.emplace(RankText(part), *type);
      return;
    }
    // The first pass takes no copy and each later pass adds one more to what is already there.
    // With three 5s in the hand, the ranks above are explored with 0, 1, 2 and then 3 of them.
    for (int take = 0; take <= hand[rank]; ++take) {
      if (take > 0) part.Add(rank);
      self(self, rank + 1);
    }
    // After the loop `part` holds every copy of this rank, so all are taken out before returning.
    // Otherwise they would leak into the caller's next choice.
    part.Remove(rank, hand[rank]);
  };
  visit(visit, kLowestRank);
  return plays;
}

// Keys the plays by their rank text so that two lists compare without regard to order. The map
// would silently drop a second copy of a play, so a failed insertion is reported as a test
// failure.
std::map<std::string, PlayType> AsMap(const std::vector<Play>& plays) {
  std::map<std::string, PlayType> out;
  for (const Play& play : plays) {
    EXPECT_TRUE(out.emplace(RankText(play.Counts()), play.type).second)
        << RankText(play.Counts()) << " generated twice";
  }
  return out;
}

// Hands as dealt: 17 and 20 cards from seeded shuffles, plus a few built to hold long plays.
std::vector<RankCounts> SampleHands() {
  std::vector<RankCounts> hands;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Random random(seed);
    std::vector<Card> deck = FullDeck();
    random.Shuffle(deck);
    // Odd seeds give a 17-card hand and even seeds a 20-card one, four of each.
    const int size = seed % 2 == 0 ? 20 : 17;
    hands.push_back(CountRanksOfCards(std::span(deck).first(size)));
  }
  for (const char* text : {"333444555666777BR2", "3344556677889TTJJQ", "33334444555566BR2A",
                           "3334445556667778889T", "JJJQQQKKKAAA2222BR"}) {
    hands.push_back(Ranks(text));
  }
  return hands;
}

TEST(LegalPlaysTest, AreExactlyTheSubsetsTheRulesAccept) {
  for (const RankCounts& hand : SampleHands()) {
    const std::vector<Play> plays = LegalPlays(hand);
    for (const Play& play : plays) {
      EXPECT_TRUE(hand.Contains(play.Counts())) << RankText(play.Counts());
      EXPECT_EQ(Classify(play.Counts()), play.type) << RankText(play.Counts());
    }
    // Equal maps mean that no play is missing and none is extra, and that each has the same type.
    // The checks above only look at plays that were generated, so they cannot notice a missing
    // one.
    EXPECT_EQ(AsMap(plays), BruteForcePlays(hand)) << "hand " << RankText(hand);
  }
}

TEST(LegalPlaysTest, PlaysThatBeatAreTheLegalPlaysThatBeat) {
  const std::vector<RankCounts> hands = SampleHands();
  // Previous plays of many kinds, low and high, long and short.
  const std::vector<const char*> previous_plays = {
      "3",          "2",     "B",     "33",     "KK",       "444",    "3339",
      "AAA3",       "33355", "34567", "789TJQ", "334455",   "333444", "33344456",
      "3334445566", "3333",  "KKKK",  "333345", "33334455", "BR"};
  for (const RankCounts& hand : hands) {
    // The brute force is slow, so it runs once per hand and its result is filtered anew for each
    // previous play.
    const std::map<std::string, PlayType> all = BruteForcePlays(hand);
    for (const char* text : previous_plays) {
      const std::optional<PlayType> previous = Classify(Ranks(text));
      ASSERT_TRUE(previous) << text;
      // The reference answer is every legal play of the hand that passes Beats(). Over "BR" it is
      // empty, since nothing beats the rocket.
      std::map<std::string, PlayType> expected;
      for (const auto& [play, type] : all) {
        if (Beats(type, *previous)) expected.emplace(play, type);
      }
      EXPECT_EQ(AsMap(PlaysThatBeat(hand, *previous)), expected)
          << "hand " << RankText(hand) << " over " << text;
    }
  }
}

TEST(LegalPlaysTest, EmptyHandHasNoPlays) {
  EXPECT_TRUE(LegalPlays(RankCounts{}).empty());
  // With no cards in hand the answer is empty whatever the previous play, so a default type will
  // do here.
  EXPECT_TRUE(PlaysThatBeat(RankCounts{}, PlayType{}).empty());
}

// One play picked from a hand: `hand` may hold more cards than the play needs, and `shown` is the
// exact row expected, suits included.
struct ShownOrderCase {
  const char* play;  // rank letters as the rules read them
  std::vector<Card> hand;
  std::vector<Card> shown;
};

// Lets the test framework print the play's letters for a case instead of its raw bytes.
void PrintTo(const ShownOrderCase& c, std::ostream* out) {
  *out << c.play;
}

class ShownOrderTest : public ::testing::TestWithParam<ShownOrderCase> {};

// The client shows the main group first, then the kickers, each from the highest rank down.
TEST_P(ShownOrderTest, MainGroupThenKickersHighestFirst) {
  const ShownOrderCase& c = GetParam();
  // The play is looked up by rank counts, so the order of the letters in the case does not matter.
  const RankCounts wanted = Ranks(c.play);
  const std::vector<Play> plays = LegalPlays(CountRanksOfCards(c.hand));
  const auto play =
      std::find_if(plays.begin(), plays.end(), [&](const Play& p) { return p.Counts() == wanted; });
  // Must stop the test here, because the next line dereferences the iterator.
  ASSERT_NE(play, plays.end()) << c.play;
  EXPECT_EQ(CardsOfPlay(*play, c.hand), c.shown);
}

// These four helpers name suit slots 1 to 4. Faces are ranks, so 13 is a K and 15 is a 2. Within
// one rank the higher slot is shown first, which is why the expected rows run from Diamond down to
// Spade.
constexpr Card Spade(Rank face) {
  return MakeCard(face, 1);
}
constexpr Card Heart(Rank face) {
  return MakeCard(face, 2);
}
constexpr Card Club(Rank face) {
  return MakeCard(face, 3);
}
constexpr Card Diamond(Rank face) {
  return MakeCard(face, 4);
}

// In the last case the trios come first, 666 before 555, and then the kicker pairs by rank: 22
// before 33, because a 2 ranks 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownOrderTest,
    ::testing::Values(
        ShownOrderCase{"BR", {kSmallJoker, kBigJoker, Spade(3)}, {kBigJoker, kSmallJoker}},
        ShownOrderCase{
            "3", {Spade(3), Diamond(3), Heart(3)}, {Diamond(3)}},  // the highest code of the rank
        ShownOrderCase{"34567",
                       {Spade(3), Heart(4), Club(5), Diamond(6), Spade(7)},
                       {Spade(7), Diamond(6), Club(5), Heart(4), Spade(3)}},
        // Kicker below the trio, and a kicker above it: the trio still comes first.
        ShownOrderCase{"3334",
                       {Spade(3), Heart(3), Club(3), Heart(4)},
                       {Club(3), Heart(3), Spade(3), Heart(4)}},
        ShownOrderCase{"KKK33",
                       {Spade(13), Heart(13), Club(13), Spade(3), Heart(3)},
                       {Club(13), Heart(13), Spade(13), Heart(3), Spade(3)}},
        ShownOrderCase{"2222BK",
                       {Spade(15), Heart(15), Club(15), Diamond(15), kSmallJoker, Spade(13)},
                       {Diamond(15), Club(15), Heart(15), Spade(15), kSmallJoker, Spade(13)}},
        ShownOrderCase{
            "33344456",
            {Spade(3), Heart(3), Club(3), Spade(4), Heart(4), Club(4), Spade(5), Spade(6)},
            {Club(4), Heart(4), Spade(4), Club(3), Heart(3), Spade(3), Spade(6), Spade(5)}},
        ShownOrderCase{"5556663322",
                       {Spade(5), Heart(5), Club(5), Spade(6), Heart(6), Club(6), Spade(3),
                        Heart(3), Spade(15), Heart(15)},
                       {Club(6), Heart(6), Spade(6), Club(5), Heart(5), Spade(5), Heart(15),
                        Spade(15), Heart(3), Spade(3)}}));

}  // namespace
}  // namespace ddzsim::testing
