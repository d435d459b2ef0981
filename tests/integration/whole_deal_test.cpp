// Whole deals shown picture by picture on the virtual clock, checked against what the deal's own
// cards say the counter must have followed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deal_checks.h"
#include "deal_script.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

using ::testing::ElementsAre;

TEST(WholeDeal, FarmerDealEndingWithTheLandlordsLastPlay) {
  TrackerRig rig;
  PlayScript(rig, FarmerDeal());

  ASSERT_EQ(rig.resets.size(), 1U);
  EXPECT_EQ(rig.resets[0].reason, DealEnd::kHandEmpty);
  // The checks read the model recorded with the reset, since the tracker's own model is already
  // cleared by then, as the last part of this test shows.
  const DealModel& end = rig.resets[0].model;
  EXPECT_EQ(end.LandlordSeat, 1);
  // Entries carry no seat; it follows from the position, as play goes 1, 2, 0 from the landlord.
  // Entry 7, the four 12s, is seat 2's, and entry 15, the last, is seat 1's again.
  EXPECT_THAT(LogOf(end),
              ElementsAre(LoggedTurn{3, 3}, kPass, LoggedTurn{4}, LoggedTurn{17, 16}, kPass, kPass,
                          LoggedTurn{14, 14, 14, 4}, LoggedTurn{12, 12, 12, 12}, kPass, kPass,
                          LoggedTurn{7}, LoggedTurn{11}, LoggedTurn{15}, kPass, kPass,
                          LoggedTurn{13, 13, 13, 13, 15, 15, 10, 10, 9, 9, 15}));
  // Seat 0 played two single cards, 17 - 2 = 15. Seat 1 started with 20 and played 2 + 2 + 4 + 1 +
  // 11. Seat 2 played 4 + 1 of its 17.
  EXPECT_EQ(end.CardsLeft, (std::array<int, 3>{15, 0, 12}));
  // The face-up card comes first, then the three base cards; the index in ShowKnownCard and
  // GreyKnownCard is the position in this array.
  EXPECT_EQ(end.KnownCards, (std::array<CardCode, 4>{17, 50, 53, 8}));
  // Seen: the own hand, and every opponent play but the last (which ends the deal unstruck).
  EXPECT_EQ(UnseenCodesOf(end), UnseenCodes({{3, 0},
                                             {4, 1},
                                             {5, 2},
                                             {6, 2},
                                             {7, 1},
                                             {8, 3},
                                             {9, 2},
                                             {10, 2},
                                             {11, 2},
                                             {12, 0},
                                             {13, 4},
                                             {14, 1},
                                             {15, 3},
                                             {16, 0},
                                             {17, 0}}));
  EXPECT_EQ(rig.display.Matching("ShowKnownCard"),
            (std::vector<std::string>{"ShowKnownCard(0,17)", "ShowKnownCard(1,50)",
                                      "ShowKnownCard(2,53)", "ShowKnownCard(3,8)"}));
  EXPECT_EQ(rig.display.Matching("ShowFirstTurn"), std::vector<std::string>{"ShowFirstTurn(0)"});
  // Cards go grey in the order they are played, not the order they are shown: 53 with the rocket,
  // 8 with the three 14s, 17 as the single 7, and 50 as a 15.
  EXPECT_EQ(rig.display.Matching("GreyKnownCard"),
            (std::vector<std::string>{"GreyKnownCard(2,53)", "GreyKnownCard(3,8)",
                                      "GreyKnownCard(0,17)", "GreyKnownCard(1,50)"}));
  // Only opponents have a count on the display, and passes do not repeat it. The last entry is 12
  // - 1 = 11: the closing play of eleven cards ends the deal before a zero is shown.
  EXPECT_EQ(
      rig.display.Matching("ShowSeatCount"),
      (std::vector<std::string>{"ShowSeatCount(1,20)", "ShowSeatCount(2,17)", "ShowSeatCount(1,18)",
                                "ShowSeatCount(1,16)", "ShowSeatCount(1,12)", "ShowSeatCount(2,13)",
                                "ShowSeatCount(2,12)", "ShowSeatCount(1,11)"}));
  EXPECT_EQ(rig.display.Matching("StopTips").size(), 1U);

  // After the reset the counter waits for the next table with everything cleared.
  const DealModel& now = rig.model();
  EXPECT_EQ(now.LogCount, 0);
  EXPECT_TRUE(now.TurnLog[0].IsEmpty());
  // 54 is the whole deck, so neither the own hand nor any play of the ended deal is still struck
  // out.
  EXPECT_EQ(UnseenCodesOf(now).size(), 54U);
  EXPECT_TRUE(rig.tracker.StartTimer().enabled);
  EXPECT_FALSE(rig.tracker.EmitTimer().enabled);
  EXPECT_EQ(rig.display.calls.back(), "StartTips");
}

TEST(WholeDeal, LandlordDealEndingOnTheEndScreen) {
  TrackerRig rig;
  const DealScript deal = LandlordDeal();
  PlayStart(rig, deal);
  // Stepping through the turns here leaves the final picture to the test, which needs cards and
  // the end screen together.
  for (std::size_t t = 0; t < deal.turns.size(); ++t) rig.Show(TurnPicture(deal, t), kTurnMs);
  // The end screen comes up while seat 2 is to move and seat 1's cards are still shown.
  TablePicture end;
  // Code 20 would log as a 7 for seat 2, whose turn it is. The log below stops at seat 1's five
  // cards and seat 2 keeps 16, so the end screen wins over a play shown with it.
  end.Play(1, deal.turns.back().cards).Play(2, std::vector<CardCode>{20}).GameEnd();
  rig.Show(end.picture(), kTurnMs);

  ASSERT_EQ(rig.resets.size(), 1U);
  EXPECT_EQ(rig.resets[0].reason, DealEnd::kGameEndScreen);
  const DealModel& m = rig.resets[0].model;
  EXPECT_EQ(m.LandlordSeat, 0);
  EXPECT_THAT(LogOf(m), ElementsAre(LoggedTurn{3}, LoggedTurn{4}, LoggedTurn{5}, kPass,
                                    LoggedTurn{13, 13, 12, 12, 11}));
  EXPECT_EQ(m.CardsLeft, (std::array<int, 3>{19, 11, 16}));
  // 27 codes stay unseen, which is what the opponents still hold: 11 + 16.
  EXPECT_EQ(UnseenCodesOf(m), UnseenCodes({{3, 3},
                                           {4, 1},
                                           {5, 2},
                                           {6, 3},
                                           {7, 3},
                                           {8, 3},
                                           {9, 3},
                                           {10, 2},
                                           {11, 2},
                                           {12, 1},
                                           {13, 1},
                                           {14, 2},
                                           {15, 1},
                                           {16, 0},
                                           {17, 0}}));
  // The own hand holds every rank: all lights come on red and go straight out again.
  for (CardRank r = kFirstLight; r <= kLastLight; ++r) {
    // The recorded call is needed as well as the final state, because a light that never came on
    // would also end as kOff.
    EXPECT_EQ(rig.display.Matching("SetLight(" + std::to_string(r) + ",red)").size(), 1U);
    EXPECT_EQ(m.Lights[static_cast<std::size_t>(r)], Light::kOff) << r;
  }
}

// The left opponent is landlord and plays all twenty cards at once.
TEST(WholeDeal, TwentyCardsInOnePlayEndTheDeal) {
  TrackerRig rig;
  DealScript d;
  d.face_up = 2;
  d.base = {3, 4, 7};
  d.first_turn = 1;
  d.landlord = 2;
  d.own_hand = {1, 5, 6, 9, 13, 14, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 54};
  // None of these codes is in the own hand: it holds the lowest code of each rank from 9 to 15,
  // and the play takes the others.
  std::vector<CardCode> twenty = {52, 51, 50, 48, 47, 46, 44, 43, 42, 40,
                                  39, 38, 36, 35, 34, 32, 31, 30, 28, 27};
  d.turns = {{2, twenty}};
  PlayScript(rig, d);
  ASSERT_EQ(rig.resets.size(), 1U);
  const DealModel& m = rig.resets[0].model;
  EXPECT_EQ(m.LogCount, 1);
  // Twenty is the longest play possible, the landlord's 17 cards plus the three base cards.
  EXPECT_EQ(m.TurnLog[0].count, 20);
  EXPECT_EQ(m.CardsLeft, (std::array<int, 3>{17, 17, 0}));
  // These are the starting counts only; as the single play empties the hand, no count of 0
  // follows.
  EXPECT_EQ(rig.display.Matching("ShowSeatCount"),
            (std::vector<std::string>{"ShowSeatCount(1,17)", "ShowSeatCount(2,20)"}));
}

TEST(WholeDeal, DealsFollowOneAnother) {
  TrackerRig rig;
  PlayScript(rig, FarmerDeal());
  PlayScript(rig, LandlordDeal());  // ends on the end screen after its last turn
  PlayScript(rig, FarmerDeal());
  ASSERT_EQ(rig.resets.size(), 3U);
  // The first and third deals use the same script on one rig, so anything left over from the deal
  // between them would show up as a difference here.
  EXPECT_EQ(LogOf(rig.resets[2].model), LogOf(rig.resets[0].model));
  EXPECT_EQ(UnseenCodesOf(rig.resets[2].model), UnseenCodesOf(rig.resets[0].model));
  EXPECT_EQ(rig.resets[1].model.LandlordSeat, 0);
  EXPECT_EQ(rig.resets[1].model.LogCount, 5);
  EXPECT_EQ(rig.resets[1].reason, DealEnd::kGameEndScreen);
}

TEST(WholeDeal, AMisreadMidDealResetsAndTheNextDealIsFollowed) {
  TrackerRig rig;
  DealScript bad = FarmerDeal();
  // Seat 2 shows more cards than it holds: its count would go below zero.
  bad.turns.resize(2);
  // Replaces seat 2's pass after the opening pair. Seat 2 holds 17, so 18 cards would leave -1.
  bad.turns[1] = {2, std::vector<CardCode>(18, 20)};
  PlayScript(rig, bad);
  ASSERT_EQ(rig.resets.size(), 1U);
  EXPECT_EQ(rig.resets[0].reason, DealEnd::kReadError);
  // The open-ended text matches any negative number: the reset has to come before the bad count
  // reaches the display.
  EXPECT_TRUE(rig.display.Matching("ShowSeatCount(2,-").empty());
  PlayScript(rig, FarmerDeal());
  ASSERT_EQ(rig.resets.size(), 2U);
  EXPECT_EQ(rig.resets[1].reason, DealEnd::kHandEmpty);
  // All 16 turns are logged, so the aborted deal neither adds entries nor delays the start of this
  // one.
  EXPECT_EQ(rig.resets[1].model.LogCount, 16);
}

}  // namespace
}  // namespace ddz::testing
