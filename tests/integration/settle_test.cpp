// The settle rule: a pass or a play counts only when the same result has been read on
// consecutive ticks of the play timer over the settle time, so a half-painted play, a capture
// that mixes two pictures or a mark that flickers for a tick is never logged.
#include <gtest/gtest.h>

#include "deal_checks.h"
#include "deal_script.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

constexpr int kTick = 20;  // the play timer

class SettleTest : public ::testing::Test {
 protected:
  SettleTest() {
    PlayStart(rig_, StartOnly(0, 1));  // seat 1 is landlord and moves first
  }
  // The picture for `ticks` ticks of the play timer.
  void ShowTicks(const TablePicture& table, int ticks) {
    rig_.Show(table.picture(), ticks * kTick);
  }
  int reads() const { return rig_.tracker.PlaySettleReads(); }

  TrackerRig rig_;
};

TEST_F(SettleTest, TheRuleSpansTheSettleTimeAtEachTimer) {
  EXPECT_GT((SettleReads(20) - 1) * 20, 40) << "a partial play shown for 40 ms must not settle";
  EXPECT_LE(SettleReads(20) * 20, 200) << "a play shown for 200 ms must settle";
  EXPECT_GT((SettleReads(50) - 1) * 50, 40);
}

TEST_F(SettleTest, AHalfPaintedPlayThenTheWholePlayIsOneEntryWithAllItsCards) {
  TablePicture half;
  half.Play(1, std::vector<CardCode>{48, 47});
  TablePicture whole;
  whole.Play(1, std::vector<CardCode>{48, 47, 46, 8});
  ShowTicks(half, 2);  // 40 ms of the first two cards
  EXPECT_EQ(rig_.model().LogCount, 0);
  ShowTicks(whole, reads());
  EXPECT_EQ(LogOf(rig_.model()), (std::vector<LoggedTurn>{{14, 14, 14, 4}}));
  EXPECT_EQ(rig_.model().TurnSeat, 2);
}

TEST_F(SettleTest, AWholePlayIsLoggedOnTheTickItSettles) {
  TablePicture play;
  play.Play(1, std::vector<CardCode>{44});
  ShowTicks(play, reads() - 1);
  EXPECT_EQ(rig_.model().LogCount, 0);
  EXPECT_EQ(rig_.model().TurnSeat, 1);
  ShowTicks(play, 1);
  EXPECT_EQ(LogOf(rig_.model()), std::vector<LoggedTurn>{{13}});
  ShowTicks(play, 3 * reads());  // still on the table, now the next seat's turn: nothing more
  EXPECT_EQ(rig_.model().LogCount, 1);
}

TEST_F(SettleTest, APassMarkFlickeringForATickIsNotLogged) {
  TablePicture pass;
  pass.PassMark(1);
  TablePicture empty;
  for (int i = 0; i < 5; ++i) {
    ShowTicks(pass, 1);
    ShowTicks(empty, 1);
  }
  EXPECT_EQ(rig_.model().LogCount, 0);
  ShowTicks(pass, reads());
  EXPECT_EQ(LogOf(rig_.model()), std::vector<LoggedTurn>{kPass});
}

TEST_F(SettleTest, ARowThatChangesBetweenTicksStartsTheSettleAgain) {
  // A play painted card by card, one card a tick: no two ticks read the same row until the
  // painting stops.
  const std::vector<CardCode> cards = {44, 40, 36, 32, 28, 24, 20};
  for (std::size_t n = 1; n <= cards.size(); ++n) {
    TablePicture growing;
    growing.Play(1, std::vector<CardCode>(cards.begin(), cards.begin() + n));
    ShowTicks(growing, 1);
    EXPECT_EQ(rig_.model().LogCount, 0) << n << " cards painted";
  }
  TablePicture whole;
  whole.Play(1, cards);
  ShowTicks(whole, reads() - 1);  // with the last growing tick, that makes the settle
  EXPECT_EQ(LogOf(rig_.model()), (std::vector<LoggedTurn>{{13, 12, 11, 10, 9, 8, 7}}));
}

TEST_F(SettleTest, ARocketIsStillLoggedOnce) {
  TablePicture half;
  half.Play(1, std::vector<CardCode>{54});
  ShowTicks(half, 2);
  TablePicture rocket;
  rocket.Play(1, std::vector<CardCode>{54, 53});
  ShowTicks(rocket, 5 * reads());
  EXPECT_EQ(LogOf(rig_.model()), (std::vector<LoggedTurn>{{17, 16}, kPass, kPass}));
  EXPECT_EQ(rig_.model().TurnSeat, 1);
}

TEST_F(SettleTest, AFailedReadMustSettleBeforeItResetsTheDeal) {
  // A torn capture can make any row unreadable for a tick.
  std::vector<CardCode> long_row(51, 9);
  TablePicture unreadable(1600, 600);
  unreadable.Row({474, 191}, long_row, 22);
  ShowTicks(unreadable, reads() - 1);
  EXPECT_TRUE(rig_.resets.empty());
  ShowTicks(unreadable, 1);
  ASSERT_EQ(rig_.resets.size(), 1U);
  EXPECT_EQ(rig_.resets[0].reason, DealEnd::kReadError);
}

}  // namespace
}  // namespace ddz::testing
