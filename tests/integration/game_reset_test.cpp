// The reset that ends every followed deal.
#include <gtest/gtest.h>

#include "deal_checks.h"
#include "deal_script.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

// A deal cut short after two turns: seat 2, the landlord, leads with cards 1 and 2, then seat 0
// passes, the empty list standing for the pass.
DealScript MidDeal() {
  DealScript d = StartOnly(2, 2);
  d.turns = {{2, {1, 2}}, {0, {}}};
  return d;
}

TEST(GameReset, WindowLostStopsBothTimersAndKeepsTheLandlord) {
  TrackerRig rig;
  const DealScript d = MidDeal();
  PlayStart(rig, d);
  for (std::size_t t = 0; t < d.turns.size(); ++t) rig.Show(TurnPicture(d, t), kTurnMs);
  // The pass takes a log entry as well as the play, hence 2. The reset must have something to
  // clear, or the zeros checked below would prove nothing.
  ASSERT_EQ(rig.model().LogCount, 2);
  // Drops the calls made by the start and the two turns, so the exact lists compared below hold
  // only what the reset itself calls, in order.
  rig.display.calls.clear();
  rig.windows.calls.clear();

  rig.tracker.WindowLost();

  const DealModel& m = rig.model();
  EXPECT_FALSE(rig.tracker.EmitTimer().enabled);
  // Here a lost window differs from Restart(), which leaves the start timer running to look for
  // the next deal.
  EXPECT_FALSE(rig.tracker.StartTimer().enabled);
  EXPECT_EQ(m.LandlordSeat, 2);
  // All 54 cards count as unseen again, the struck own hand and the played cards included.
  EXPECT_EQ(UnseenCodesOf(m).size(), 54U);
  EXPECT_EQ(m.CardsLeft, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(m.KnownCards, (std::array<CardCode, 4>{0, 0, 0, 0}));
  EXPECT_EQ(m.LogCount, 0);
  EXPECT_TRUE(m.TurnLog[0].IsEmpty());
  EXPECT_TRUE(m.TurnLog[1].IsEmpty());
  EXPECT_FALSE(m.TableSeen());
  EXPECT_EQ(m.TurnSeat, 0);
  for (CardRank r = kFirstLight; r <= kLastLight; ++r) {
    EXPECT_EQ(m.Lights[static_cast<std::size_t>(r)], Light::kOff);
  }
  EXPECT_EQ(rig.display.calls,
            (std::vector<std::string>{"ClearFirstTurn", "ClearBoard", "StartTips"}));
  EXPECT_EQ(rig.windows.calls,
            (std::vector<std::string>{"InitDetail", "InitPlayer", "InitInsight"}));
  ASSERT_EQ(rig.resets.size(), 1U);
  EXPECT_EQ(rig.resets[0].reason, DealEnd::kWindowLost);
  // The recorded model is the deal as it stood before clearing: it still has 2 entries while the
  // live model has 0.
  EXPECT_EQ(rig.resets[0].model.LogCount, 2);
}

TEST(GameReset, ForgetsTheFirstTurnSeatTheHandAndWhichKnownCardsWerePlayed) {
  TrackerRig rig;
  DealScript d = FarmerDeal();
  d.first_turn = 2;
  PlayStart(rig, d);
  // Up to the landlord's play of the last known card; the hand is not emptied.
  for (std::size_t t = 0; t <= 12; ++t) rig.Show(TurnPicture(d, t), kTurnMs);
  ASSERT_EQ(rig.model().KnownCards, (std::array<CardCode, 4>{17, 50, 53, 8}));
  EXPECT_EQ(rig.model().FirstTurnSeat, 2);
  EXPECT_EQ(rig.model().KnownPlayed, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(rig.model().OwnHand.count, 17);

  rig.tracker.Restart();

  // No seat is -1, because 0 is a seat of its own.
  EXPECT_EQ(rig.model().FirstTurnSeat, -1);
  EXPECT_EQ(rig.model().OwnHand.count, 0);
  EXPECT_EQ(rig.model().KnownPlayed, (std::array<bool, 4>{}));
}

// The whole log, whatever LogCount says: a new deal never sees an entry of another.
TEST(GameReset, ClearsTheLogUpToItsEndEvenWhenFull) {
  // Every entry is filled whatever the count says. With a count of 1, a reset that cleared only
  // the counted entries would leave entry 1 and those after it filled.
  for (int log_count : {0, 1, kTurnLogEntries}) {
    TrackerRig rig;
    DealModel& m = rig.tracker.model();
    for (TurnEntry& e : m.TurnLog) {
      e.cards[0] = 9;
      e.count = 1;
    }
    m.LogCount = log_count;
    rig.tracker.Restart();
    for (int n = 0; n < kTurnLogEntries; ++n) {
      EXPECT_TRUE(m.TurnLog[static_cast<std::size_t>(n)].IsEmpty())
          << "LogCount " << log_count << " entry " << n;
    }
    EXPECT_EQ(m.LogCount, 0);
    EXPECT_TRUE(rig.tracker.StartTimer().enabled);
  }
}

TEST(GameReset, ARestartClearsTheWindowsAndTheNextDealsPlaysReachThem) {
  TrackerRig rig;
  rig.tracker.Restart();
  EXPECT_EQ(rig.windows.calls,
            (std::vector<std::string>{"InitDetail", "InitPlayer", "InitInsight"}));
  const DealScript d = MidDeal();
  PlayStart(rig, d);
  // Leaves out the calls of the restart and of the deal's start, so that the list below is what a
  // single play sends.
  rig.windows.calls.clear();
  rig.Show(TurnPicture(d, 0), kTurnMs);
  EXPECT_EQ(rig.windows.calls, (std::vector<std::string>{"ShowDetail", "Play", "ShowInsight"}));
}

}  // namespace
}  // namespace ddz::testing
