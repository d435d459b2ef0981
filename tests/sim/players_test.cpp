// What each computer style does in small, telling positions.
#include "sim/players.h"

#include <gtest/gtest.h>

#include "rank_text.h"

namespace ddzsim::testing {
namespace {

// `last_player` picks which entry of the view's `cards_left` gets `cards_left_of_last`, so it
// matters even in rows with an empty `to_beat`. The rows that lead after winning the trick name
// seat 1, the player itself.
struct ChoiceCase {
  const char* name;
  PlayerStyle style;
  const char* hand;
  const char* to_beat;  // empty when leading
  int last_player;      // seat of `to_beat`; the player is seat 1, the landlord seat 0
  int cards_left_of_last;
  const char* expected;  // rank letters, or "pass"
};

// Googletest finds this by argument lookup and prints the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << c.name;
}

class PlayerChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PlayerChoiceTest, MakesTheExpectedChoice) {
  const ChoiceCase& c = GetParam();
  TableView view;
  view.seat = 1;
  view.landlord = 0;
  view.last_player = c.last_player;
  view.cards_left = {17, 17, 17};
  // This must follow the line that fills all three seats with 17, or the case's own count would be
  // lost.
  view.cards_left[c.last_player] = c.cards_left_of_last;
  if (*c.to_beat != '\0') view.to_beat = Classify(Ranks(c.to_beat));
  Random random(1);
  const std::optional<Play> play = ChoosePlay(c.style, Ranks(c.hand), view, random);
  // Both branches become a std::string, so the comparison with `expected` is by content and not by
  // pointer.
  EXPECT_EQ(play ? RankText(play->Counts()) : "pass", c.expected);
}

// Several rows come in pairs that differ in one input. Holding 342 against an ace, the cautious
// style passes while the landlord has 15 cards and spends the two when he has 3; with 33335
// against AA it passes at 10 cards and bombs at 2. In 3789TJQQ the longest play is the six-card
// run 789TJQ, which leaves the 3 and one queen.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerChoiceTest,
    ::testing::Values(
        ChoiceCase{"AnyStyleGoesOutInOnePlay", PlayerStyle::kCautious, "33344", "", 0, 17, "33344"},
        ChoiceCase{"RandomGoesOutInOnePlayToo", PlayerStyle::kRandom, "5555", "44", 0, 17, "5555"},
        ChoiceCase{"ShedderLeadsItsLongestPlay", PlayerStyle::kShedder, "3789TJQQ", "", 1, 8,
                   "789TJQ"},
        ChoiceCase{"ShedderKeepsTheRocketForLater", PlayerStyle::kShedder, "35BR", "", 1, 5, "3"},
        ChoiceCase{"CautiousLeadsItsLowestPlay", PlayerStyle::kCautious, "3789TJQQ", "", 1, 8, "3"},
        ChoiceCase{"FarmerLetsItsPartnerPlay", PlayerStyle::kShedder, "69K2", "5", 2, 17, "pass"},
        ChoiceCase{"FarmerBeatsTheLandlordAsLowAsItCan", PlayerStyle::kCautious, "69K2", "5", 0, 17,
                   "6"},
        ChoiceCase{"CautiousSavesItsTwos", PlayerStyle::kCautious, "342", "A", 0, 15, "pass"},
        ChoiceCase{"CautiousSpendsATwoNearTheEnd", PlayerStyle::kCautious, "342", "A", 0, 3, "2"},
        ChoiceCase{"ShedderBombsWhenNothingElseFollows", PlayerStyle::kShedder, "33335", "AA", 0,
                   10, "3333"},
        ChoiceCase{"CautiousHoldsItsBombEarly", PlayerStyle::kCautious, "33335", "AA", 0, 10,
                   "pass"},
        ChoiceCase{"CautiousBombsWhenTheLandlordIsNearlyOut", PlayerStyle::kCautious, "33335", "AA",
                   0, 2, "3333"},
        ChoiceCase{"NobodyCanBeatTheRocket", PlayerStyle::kShedder, "2222", "BR", 0, 10, "pass"}));

TEST(PlayerTest, EveryStyleAlwaysPlaysWhenLeading) {
  // These 18 cards offer many kinds of lead: the run from 3 to the ace, the pair chain 334455 and
  // the rocket.
  const RankCounts hand = Ranks("3344556789TJQKA2BR");
  for (int style = 0; style < kPlayerStyleCount; ++style) {
    // A style may draw from the generator, so each is tried with 50 seeds.
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
      Random random(seed);
      const std::optional<Play> play =
          ChoosePlay(static_cast<PlayerStyle>(style), hand, TableView{}, random);
      // Stops the test before the lines below dereference an empty optional.
      ASSERT_TRUE(play) << PlayerStyleName(static_cast<PlayerStyle>(style));
      EXPECT_TRUE(hand.Contains(play->Counts()));
      EXPECT_EQ(Classify(play->Counts()), play->type);
    }
  }
}

}  // namespace
}  // namespace ddzsim::testing
