// The start of a deal, one phase per tick of the start timer.
#include <gtest/gtest.h>

#include <span>

#include "deal_checks.h"
#include "deal_script.h"
#include "recognition/client_layout.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

// The start timer's period, and how long a start read takes to settle on it.
constexpr int kStartTickMs = 50;
int SettleMs(const TrackerRig& rig) {
  return rig.tracker.StartSettleReads() * kStartTickMs;
}

TEST(GameStart, OnePhasePerTickEvenWhenEveryMarkShowsAtOnce) {
  TrackerRig rig;
  // Each read of cards takes R ticks to settle, each mark one tick: the landlord is known on tick
  // 2R + 2 and the own hand on tick 3R + 2.
  const int r = rig.tracker.StartSettleReads();
  rig.Show(StartPictures(StartOnly(1, 2)).back(), (2 * r + 2) * kStartTickMs - 1);
  EXPECT_TRUE(rig.model().BaseCardsRead());
  EXPECT_FALSE(rig.model().LandlordFound());
  rig.clock.Advance(1);
  EXPECT_TRUE(rig.model().LandlordFound());
  rig.clock.Advance(r * kStartTickMs - 1);
  EXPECT_FALSE(rig.tracker.EmitTimer().enabled);
  rig.clock.Advance(1);
  EXPECT_TRUE(rig.tracker.EmitTimer().enabled);
  EXPECT_FALSE(rig.tracker.StartTimer().enabled);
  EXPECT_EQ(rig.model().TurnSeat, 2);
}

TEST(GameStart, FillsTheModelAndTellsTheBoard) {
  struct Case {
    int landlord;
    std::array<int, 3> counts;
    std::vector<std::string> seat_counts;
  };
  const Case cases[] = {
      {0, {20, 17, 17}, {"ShowSeatCount(1,17)", "ShowSeatCount(2,17)"}},
      {1, {17, 20, 17}, {"ShowSeatCount(1,20)", "ShowSeatCount(2,17)"}},
      {2, {17, 17, 20}, {"ShowSeatCount(1,17)", "ShowSeatCount(2,20)"}},
  };
  for (const Case& c : cases) {
    TrackerRig rig;
    const DealScript d = StartOnly(0, c.landlord);
    PlayStart(rig, d);
    const DealModel& m = rig.model();
    EXPECT_EQ(m.LandlordSeat, c.landlord);
    EXPECT_EQ(m.CardsLeft, c.counts);
    EXPECT_EQ(m.KnownCards, (std::array<CardCode, 4>{30, 12, 16, 20}));
    EXPECT_EQ(rig.display.Matching("ShowSeatCount"), c.seat_counts);
    // The own hand (read from x 154 as landlord, 187 otherwise) is struck, nothing else.
    const std::map<int, int> unseen = {
        {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, c.landlord == 0 ? 0 : 3}};
    EXPECT_EQ(UnseenCodesOf(m), UnseenCodes(unseen)) << "landlord " << c.landlord;
    EXPECT_TRUE(rig.tracker.EmitTimer().enabled);
    EXPECT_EQ(m.TurnSeat, c.landlord);
  }
}

TEST(GameStart, TheLowestSeatShowingAMarkWins) {
  TrackerRig rig;
  DealScript d = StartOnly(2, 2);
  std::vector<Picture> states = StartPictures(d);
  // Seats 1 and 2 both show the turn mark and both the landlord mark.
  for (std::size_t i = 2; i < states.size(); ++i) {
    TablePicture extra;
    extra.picture() = states[i];
    extra.TurnMark(1);
    if (i >= 4) extra.LandlordMark(1);
    states[i] = extra.picture();
  }
  for (const Picture& p : states) rig.Show(p, kStartStateMs);
  EXPECT_EQ(rig.display.Matching("ShowFirstTurn"), std::vector<std::string>{"ShowFirstTurn(1)"});
  EXPECT_EQ(rig.model().FirstTurnSeat, 1);
  EXPECT_EQ(rig.model().LandlordSeat, 1);
}

TEST(GameStart, RecordsTheFirstTurnSeatAndWhenTheHandIsRead) {
  for (int seat = 0; seat < kSeats; ++seat) {
    TrackerRig rig;
    const std::vector<Picture> states = StartPictures(StartOnly(seat, 2));
    ASSERT_EQ(rig.model().FirstTurnSeat, -1);
    for (std::size_t i = 0; i + 1 < states.size(); ++i) rig.Show(states[i], kStartStateMs);
    EXPECT_EQ(rig.model().FirstTurnSeat, seat);
    EXPECT_TRUE(rig.model().LandlordFound());
    EXPECT_FALSE(rig.model().HandRead());
    EXPECT_EQ(rig.model().OwnHand.count, 0);
    rig.Show(states.back(), kStartStateMs);
    EXPECT_TRUE(rig.model().HandRead()) << "seat " << seat;
    // The hand's cards themselves, suits and all, not only the ranks the count strikes.
    const CardList& hand = rig.model().OwnHand;
    EXPECT_EQ(std::vector<CardCode>(hand.cards.begin(), hand.cards.begin() + hand.count),
              std::vector<CardCode>(
                  {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}));
  }
}

// Plays the start of `d` up to the landlord mark, then its hands laid out with only the first
// `painted` cards of the own hand, for `ms`.
void ShowHandStalled(TrackerRig& rig, const DealScript& d, int painted, int ms) {
  const std::vector<Picture> states = StartPictures(d);
  for (std::size_t i = 0; i + 1 < states.size(); ++i) rig.Show(states[i], kStartStateMs);
  TablePicture stalled;
  stalled.picture() = states[states.size() - 2];
  stalled.OwnHand(std::span(d.own_hand).first(static_cast<std::size_t>(painted)), d.landlord == 0);
  rig.Show(stalled.picture(), ms);
}

TEST(GameStart, AHandShortOfItsSeatsCardsCountsOnlyOnceItHasStayedASecond) {
  // A client stalled part way through painting the own hand shows its first cards for as long as
  // it stalls: the hand read waits for the rest. A short hand that stays is taken as it stands.
  struct Case {
    int landlord;
    int painted;  // cards on the table while the client stalls
    int stall_ms;
    int read;  // cards in the hand read
  };
  const Case cases[] = {
      {1, 1, 300, 17}, {1, 16, 950, 17}, {0, 19, 950, 20}, {1, 1, 1100, 1}, {0, 5, 1100, 5},
  };
  for (const Case& c : cases) {
    TrackerRig rig;
    const DealScript d = StartOnly(0, c.landlord);
    ShowHandStalled(rig, d, c.painted, c.stall_ms);
    rig.Show(StartPictures(d).back(), kStartStateMs);
    EXPECT_TRUE(rig.model().HandRead());
    EXPECT_EQ(rig.model().OwnHand.count, c.read)
        << "landlord " << c.landlord << ", " << c.painted << " cards for " << c.stall_ms << " ms";
  }
  // A live driver resting over the stalled hand counts the rested ticks towards the longer wait.
  TrackerRig rig;
  ShowHandStalled(rig, StartOnly(0, 1), 3, kStartTickMs);
  EXPECT_EQ(rig.tracker.RestableTicks(), SettleReads(kStartTickMs, kShortHandSettleMs) - 2);
}

TEST(GameStart, TableColourBoundsAreStrict) {
  struct Case {
    platform::Bgr colour;
    bool table;
  };
  for (const Case& c :
       {Case{{11, 61, 141}, true}, Case{{49, 99, 179}, true}, Case{{50, 80, 160}, false},
        Case{{10, 80, 160}, false}, Case{{30, 100, 160}, false}, Case{{30, 80, 180}, false}}) {
    TrackerRig rig;
    TablePicture table;
    table.Table().FaceUp(5).Dot(kClient153.new_table_pixels[0].at, c.colour);
    rig.Show(table.picture(), SettleMs(rig));
    EXPECT_EQ(rig.model().TableSeen(), c.table);
    EXPECT_EQ(rig.display.Matching("StopTips").size(), c.table ? 1U : 0U);
  }
}

TEST(GameStart, AFailedReadEndsThePhaseRightAfterTheReset) {
  // A face-up card row that runs on past fifty cards, then an own hand that does.
  std::vector<CardCode> long_row(51, 9);
  {
    TrackerRig rig;
    TablePicture table(1600, 600);
    table.Table().Row(kClient153.face_up_glyph, long_row, kClient153.card_pitch);
    rig.Show(table.picture(), SettleMs(rig));
    ASSERT_EQ(rig.resets.size(), 1U);
    EXPECT_EQ(rig.resets[0].reason, DealEnd::kReadError);
    EXPECT_FALSE(rig.model().TableSeen());
    EXPECT_TRUE(rig.display.Matching("StopTips").empty());
    EXPECT_TRUE(rig.tracker.StartTimer().enabled);
  }
  {
    TrackerRig rig;
    const DealScript d = StartOnly(0, 1);
    const std::vector<Picture> states = StartPictures(d);
    TablePicture wide(1600, 600);
    wide.OwnHand(long_row, false);
    for (std::size_t i = 0; i + 1 < states.size(); ++i) rig.Show(states[i], kStartStateMs);
    rig.Show(wide.picture(), kStartStateMs);
    ASSERT_EQ(rig.resets.size(), 1U);
    EXPECT_EQ(rig.resets[0].reason, DealEnd::kReadError);
    EXPECT_FALSE(rig.tracker.EmitTimer().enabled) << "play must not start on a cleared deal";
    EXPECT_TRUE(rig.tracker.StartTimer().enabled);
  }
}

TEST(GameStart, FewerThanThreeBaseCardsLeaveTheUnreadSlotsEmpty) {
  TrackerRig rig;
  DealScript d = StartOnly(0, 1);
  d.base = {12, 16};
  PlayStart(rig, d);
  EXPECT_EQ(rig.model().KnownCards, (std::array<CardCode, 4>{30, 12, 16, 0}));
  EXPECT_TRUE(rig.display.Matching("ShowKnownCard(3,").empty());
  EXPECT_TRUE(rig.model().LandlordFound());
}

TEST(GameStart, WithoutAGameWindowTheDesktopIsRead) {
  TrackerRig rig;
  rig.tracker.SetGameWindow(platform::kNoWindow);
  TablePicture table;
  table.Table().FaceUp(5);
  rig.backend.SetDesktop(table.picture());
  rig.clock.Advance(SettleMs(rig));
  EXPECT_TRUE(rig.model().TableSeen());
  EXPECT_EQ(rig.model().KnownCards[0], 5);
}

}  // namespace
}  // namespace ddz::testing
