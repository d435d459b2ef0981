/*
 * Drives Tally over a hand-filled DealModel and checks the model together with the calls a
 * RecordingDisplay noted. The usual path puts card codes in ReadCards, sets TurnSeat and calls
 * LogPlay, which counts the cards off that seat, strikes an opponent's cards from the unseen ones,
 * puts out lights and appends the ranks to the turn log. Codes 1 to 52 run four to a rank, so the
 * rank is 3 + (code - 1) / 4; 53 and 54 are the jokers, ranks 16 and 17.
 */
#include "game/tally.h"

#include <gtest/gtest.h>

#include <vector>

#include "recording_display.h"

namespace ddz {
namespace {

using testing::RecordingDisplay;

class TallyTest : public ::testing::Test {
 protected:
  TallyTest() : tally_(m_, display_) { m_.CardsLeft = {17, 17, 20}; }

  // Order is kept and matters: 54 followed by 53 is a rocket, 53 followed by 54 is not.
  void SetRead(std::initializer_list<int> cards) {
    m_.ReadCards.Clear();
    for (int c : cards) m_.ReadCards[m_.ReadCards.count++] = static_cast<std::int16_t>(c);
  }
  std::vector<int> Entry(int n) const {
    const TurnEntry& e = m_.TurnLog[static_cast<std::size_t>(n)];
    return {e.cards.begin(), e.cards.begin() + e.count};
  }
  std::vector<int> SeenCodes() const {
    std::vector<int> seen;
    // Unseen is indexed by the card code itself, so the walk starts at 1; a false entry is a card
    // already struck.
    for (int c = 1; c <= 54; ++c) {
      if (!m_.Unseen[static_cast<std::size_t>(c)]) seen.push_back(c);
    }
    return seen;
  }

  // tally_ works on this model and display by reference, so both are declared, and thus
  // constructed, before it.
  DealModel m_;
  RecordingDisplay display_;
  Tally tally_;
};

TEST_F(TallyTest, ToRanksTurnsCodesIntoRanksInPlace) {
  SetRead({1, 4, 5, 52, 53, 54});
  tally_.ToRanks();
  EXPECT_EQ(std::vector<int>(m_.ReadCards.cards.begin(), m_.ReadCards.cards.begin() + 6),
            (std::vector<int>{3, 3, 4, 15, 16, 17}));
}

TEST_F(TallyTest, StrikeRankTakesTheHighestUnseenCodeFirst) {
  // Rank 5 is codes 9 to 12. Each strike takes the next lower code, which SeenCodes then lists in
  // front.
  const std::vector<int> expected_after[] = {{12}, {11, 12}, {10, 11, 12}, {9, 10, 11, 12}};
  for (const auto& expected : expected_after) {
    tally_.StrikeRank(5);
    EXPECT_EQ(SeenCodes(), expected);
  }
  tally_.StrikeRank(5);  // a fifth five: nothing left to strike
  EXPECT_EQ(SeenCodes(), (std::vector<int>{9, 10, 11, 12}));
  EXPECT_EQ(display_.Matching("HideBoardCard").size(), 4U);
}

TEST_F(TallyTest, StrikingAJokerTwiceChangesNothingMore) {
  tally_.StrikeRank(16);
  tally_.StrikeRank(16);
  // Rank 16 has the single code 53, so a second strike must not spill over to 54.
  EXPECT_EQ(SeenCodes(), std::vector<int>{53});
  tally_.StrikeRank(17);
  EXPECT_EQ(SeenCodes(), (std::vector<int>{53, 54}));
}

TEST_F(TallyTest, AnOpponentsPlayIsCountedStruckAndShown) {
  m_.TurnSeat = 1;
  SetRead({3, 3});
  ASSERT_TRUE(tally_.ApplyPlay());
  EXPECT_EQ(m_.CardsLeft[1], 15);
  // Rank 3 is codes 1 to 4 and strikes go from the top, so a pair takes 4 and 3.
  EXPECT_EQ(SeenCodes(), (std::vector<int>{3, 4}));
  EXPECT_EQ(display_.Matching("ShowSeatCount"), std::vector<std::string>{"ShowSeatCount(1,15)"});
}

TEST_F(TallyTest, TheOwnPlayIsCountedButStrikesNothing) {
  m_.TurnSeat = 0;
  SetRead({3, 3});
  ASSERT_TRUE(tally_.ApplyPlay());
  EXPECT_EQ(m_.CardsLeft[0], 15);
  // OwnHandStep strikes the own cards when the hand is read. Striking them again on play would
  // remove cards the opponents may still hold.
  EXPECT_TRUE(SeenCodes().empty());
  EXPECT_TRUE(display_.calls.empty());
}

TEST_F(TallyTest, TheLastPlayEndsTheDealIsLoggedAndStrikesNothing) {
  m_.TurnSeat = 2;
  m_.CardsLeft[2] = 2;
  // Codes 21 and 22 are rank 8: 3 + 20 / 4 = 8. The count goes from 2 to 0, which ends the deal;
  // the turn is still logged, but the strikes and the count display are skipped.
  SetRead({21, 22});
  ASSERT_TRUE(tally_.LogPlay());
  EXPECT_TRUE(m_.GameOver);
  EXPECT_EQ(m_.CardsLeft[2], 0);
  EXPECT_EQ(Entry(0), (std::vector<int>{8, 8}));
  EXPECT_TRUE(SeenCodes().empty());
  EXPECT_TRUE(display_.Matching("ShowSeatCount").empty());
}

TEST_F(TallyTest, AnOpponentCountBelowZeroIsAMisread) {
  m_.TurnSeat = 1;
  m_.CardsLeft[1] = 1;
  // Two cards from a seat with one left would give 1 - 2 = -1, so LogPlay refuses the play and
  // logs nothing.
  SetRead({5, 9});
  EXPECT_FALSE(tally_.LogPlay());
  EXPECT_TRUE(display_.Matching("ShowSeatCount").empty()) << "no count below 0 is ever shown";
  EXPECT_EQ(m_.LogCount, 0);
}

TEST_F(TallyTest, RocketLogsTwoPassesOnceAndHoldsTheTurn) {
  m_.TurnSeat = 2;
  m_.LogCount = 5;
  // Nothing beats a rocket, so the passes of the other two seats are logged with it: entries 5, 6
  // and 7, taking LogCount from 5 to 8.
  SetRead({54, 53});
  ASSERT_TRUE(tally_.LogPlay());
  EXPECT_EQ(Entry(5), (std::vector<int>{17, 16}));
  EXPECT_TRUE(m_.TurnLog[6].IsPass());
  EXPECT_TRUE(m_.TurnLog[7].IsPass());
  // A pass fills one slot of its entry; it is not an empty entry.
  EXPECT_EQ(m_.TurnLog[7].count, 1);
  EXPECT_EQ(m_.LogCount, 8);
  EXPECT_TRUE(m_.RocketHeld);
  EXPECT_EQ(m_.CardsLeft[2], 18);
  EXPECT_EQ(SeenCodes(), (std::vector<int>{53, 54}));
  // The same rocket read again on the next tick is not counted twice.
  SetRead({54, 53});
  ASSERT_TRUE(tally_.LogPlay());
  EXPECT_EQ(m_.LogCount, 8);
  EXPECT_EQ(m_.CardsLeft[2], 18);
  // The next ordinary play releases the turn.
  SetRead({20});
  ASSERT_TRUE(tally_.LogPlay());
  EXPECT_FALSE(m_.RocketHeld);
  EXPECT_EQ(m_.LogCount, 9);
  // A logged play empties ReadCards for the next read.
  EXPECT_EQ(m_.ReadCards.count, 0);
}

TEST_F(TallyTest, OnlyTheFirstTwoCardsMakeARocket) {
  struct Case {
    std::vector<int> read;
    bool rocket;
  };
  const Case cases[] = {
      {{54, 53, 52, 51}, true},
      {{53, 54}, false},
      {{54, 52, 53}, false},
      // A lone big joker is no rocket, whatever an earlier read left in the list.
      {{54}, false},
  };
  for (const Case& c : cases) {
    // A fresh model for each case, since RocketHeld left set by one case would change how the next
    // is handled.
    DealModel m;
    m.CardsLeft = {20, 17, 17};
    m.TurnSeat = 1;
    RecordingDisplay display;
    Tally tally(m, display);
    // Slots beyond count keep old values. For the lone 54, slot 1 still holds 53, so testing the
    // first two slots without looking at count would find a rocket.
    m.ReadCards.count = 0;
    m.ReadCards[1] = 53;  // left over from an earlier read of the base cards
    for (int card : c.read) m.ReadCards[m.ReadCards.count++] = static_cast<std::int16_t>(card);
    ASSERT_TRUE(tally.LogPlay());
    EXPECT_EQ(m.RocketHeld, c.rocket) << c.read.size();
    // A rocket adds its own entry and two passes, 1 + 2 = 3.
    EXPECT_EQ(m.LogCount, c.rocket ? 3 : 1);
  }
}

TEST_F(TallyTest, KnownCardsThatArePlayedTurnGreyAndAreRecorded) {
  m_.KnownCards = {20, 54, 20, 3};
  m_.TurnSeat = 1;
  SetRead({20, 19, 3});
  ASSERT_TRUE(tally_.LogPlay());
  // Slots 0 and 2 hold the same code, and one play greys both. Slot 1, the big joker, was not
  // played and stays as it is.
  EXPECT_EQ(display_.Matching("GreyKnownCard"),
            (std::vector<std::string>{"GreyKnownCard(0,20)", "GreyKnownCard(2,20)",
                                      "GreyKnownCard(3,3)"}));
  EXPECT_EQ(m_.KnownPlayed, (std::array<bool, 4>{true, false, true, true}));
  // A later play keeps what was recorded and adds to it.
  m_.TurnSeat = 2;
  SetRead({54});
  ASSERT_TRUE(tally_.LogPlay());
  EXPECT_EQ(m_.KnownPlayed, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(TallyTest, TheLogHoldsOneHundredAndOneEntries) {
  // One entry is free: the first append fills it, and the later ones must fail without moving
  // LogCount.
  m_.LogCount = kTurnLogEntries - 1;
  EXPECT_TRUE(tally_.AppendPass());
  EXPECT_EQ(m_.LogCount, kTurnLogEntries);
  EXPECT_FALSE(tally_.AppendPass());
  SetRead({7});
  EXPECT_FALSE(tally_.AppendTurn());
  EXPECT_EQ(m_.LogCount, kTurnLogEntries);
}

TEST_F(TallyTest, AnEntryHoldsAtMostTwentyCards) {
  // Twenty is the landlord's full hand, so no real play is longer.
  for (int n : {20, 21}) {
    DealModel m;
    RecordingDisplay display;
    Tally tally(m, display);
    for (int i = 0; i < n; ++i) m.ReadCards[m.ReadCards.count++] = 5;
    EXPECT_EQ(tally.AppendTurn(), n == 20);
  }
}

TEST_F(TallyTest, TheOwnHandStrikesItsRanksButNotTheCounts) {
  SetRead({1, 2, 53, 54, 52});
  tally_.OwnHandStep();
  // Striking goes by rank, not by the code read: codes 1 and 2 are two threes, so 4 and 3 are
  // struck.
  EXPECT_EQ(SeenCodes(), (std::vector<int>{3, 4, 52, 53, 54}));
  // The hand is held, not played, so the seats' counts must stay.
  EXPECT_EQ(m_.CardsLeft, (std::array<int, 3>{17, 17, 20}));
  EXPECT_EQ(m_.ReadCards.count, 0);
}

// The lights after arming, for the own seat as landlord and as farmer.
TEST_F(TallyTest, ArmedLightsAsLandlordShowRanksTheHandLacks) {
  m_.LandlordSeat = 0;
  SetRead({54, 1, 5, 6});  // one joker, a three, two fours
  // Has to come before ArmLights, which for a landlord depends on the ranks this step takes from
  // the hand.
  tally_.OwnHandStep();
  tally_.ArmLights();
  for (CardRank r = kFirstLight; r <= kLastLight; ++r) {
    // Code 54 is rank 17, but both jokers share the light at 16, so either one keeps it off.
    const bool held = r == 3 || r == 4 || r == 16;
    EXPECT_EQ(m_.Lights[static_cast<std::size_t>(r)], held ? Light::kOff : Light::kRed) << r;
  }
}

TEST_F(TallyTest, ArmedLightsAsFarmerShowRanksOfTheKnownCardsOff) {
  m_.LandlordSeat = 2;
  m_.KnownCards = {9, 53, 0, 45};  // a five, a joker, an unread slot, an ace
  SetRead({1, 5});                 // the own hand plays no part
  tally_.OwnHandStep();
  tally_.ArmLights();
  for (CardRank r = kFirstLight; r <= kLastLight; ++r) {
    // Code 9 gives 3 + 8 / 4 = 5, code 45 gives 3 + 44 / 4 = 14, and 53 is 16. The unread 0 turns
    // off no light, and neither do the hand's ranks 3 and 4.
    const bool known = r == 5 || r == 16 || r == 14;
    EXPECT_EQ(m_.Lights[static_cast<std::size_t>(r)], known ? Light::kOff : Light::kYellow) << r;
  }
}

TEST_F(TallyTest, APlayPutsOutTheLightsOfItsRanksForEverySeat) {
  m_.LandlordSeat = 1;
  tally_.ArmLights();
  // Leaves only the calls made by the plays below in the record.
  display_.calls.clear();
  m_.TurnSeat = 0;
  SetRead({54, 53});
  ASSERT_TRUE(tally_.LogPlay());
  SetRead({17, 18});
  ASSERT_TRUE(tally_.LogPlay());
  // One call per rank, not per card: the two jokers share light 16, and codes 17 and 18 are both
  // sevens. The play is the own seat's, which strikes nothing yet still puts out lights.
  EXPECT_EQ(display_.Matching("SetLight"),
            (std::vector<std::string>{"SetLight(16,off)", "SetLight(7,off)"}));
}

}  // namespace
}  // namespace ddz
