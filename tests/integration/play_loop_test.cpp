// The play loop's scan of the seat in turn, its passes, and what it tells the other windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "deal_checks.h"
#include "deal_script.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

// Takes `rig` past the start of a deal with seat `landlord` to move; the windows' calls so far
// cleared.
void StartPlay(TrackerRig& rig, int landlord) {
  PlayStart(rig, StartOnly(0, landlord));
  ASSERT_TRUE(rig.tracker.EmitTimer().enabled);
  rig.windows.calls.clear();
  rig.display.calls.clear();
}

class PlayLoopTest : public ::testing::Test {
 protected:
  void StartDeal(int landlord) { StartPlay(rig_, landlord); }
  void ShowTable(const TablePicture& table, int ms = kTurnMs) { rig_.Show(table.picture(), ms); }
  // Long enough for a read to settle: the play timer's ticks that make it count.
  int SettleMs() const { return rig_.tracker.PlaySettleReads() * kPlayTickMs; }

  static constexpr int kPlayTickMs = 20;

  TrackerRig rig_;
};

TEST_F(PlayLoopTest, ReadsFromTheCornerFoundUnderTheBorder) {
  StartDeal(1);
  TablePicture table;
  // Black border at (470, 214), white at 471, the dark lower border at y 320: the glyph read
  // starts at (474, 211).
  table.Card({474, 211}, 45);
  ASSERT_EQ(table.picture().At(470, 214), platform::kBlack);
  ASSERT_EQ(table.picture().At(471, 320), kLowerBorder);
  ShowTable(table);
  EXPECT_EQ(LogOf(rig_.model()), std::vector<LoggedTurn>{{14}});
  EXPECT_EQ(rig_.model().TurnSeat, 2);
}

TEST_F(PlayLoopTest, ABorderOnTheLastColumnOfTheLineStillReads) {
  StartDeal(1);
  TablePicture table;
  table.Card({644, 190}, 45);
  ShowTable(table);
  EXPECT_EQ(LogOf(rig_.model()), std::vector<LoggedTurn>{{14}});
}

TEST_F(PlayLoopTest, ABlackPixelWithoutAWhiteFaceBesideItIsNoPlay) {
  StartDeal(1);
  TablePicture table;
  table.Dot({500, 214}, platform::kBlack).Dot({501, 214}, {231, 231, 230});
  ShowTable(table);
  EXPECT_EQ(rig_.model().LogCount, 0);
  EXPECT_EQ(rig_.model().TurnSeat, 1);
  // A card further right on the same line is not reached past that pixel.
  table.Card({600, 190}, 45);
  ShowTable(table);
  EXPECT_EQ(rig_.model().LogCount, 0);
}

TEST_F(PlayLoopTest, ACardWithoutALowerBorderIsNoPlay) {
  StartDeal(1);
  TablePicture table(1000, 300);
  table.Card({474, 200}, 45);  // its lower border would lie below the picture
  ShowTable(table);
  EXPECT_EQ(rig_.model().LogCount, 0);
  EXPECT_EQ(rig_.model().TurnSeat, 1);
}

// What lets the live loop sleep between changes of the table: idle only after a tick that
// changed nothing; while a read settles, the ticks that would only count another equal read may
// pass unread and be counted, but never the one that completes the settle.
TEST_F(PlayLoopTest, TicksMayRestOnlyWhileTheyWouldChangeNothingButTheSettleCount) {
  StartDeal(1);
  ShowTable(TablePicture{});
  EXPECT_TRUE(rig_.tracker.Idle()) << "an empty line, read again";
  TablePicture play;
  play.Play(1, std::vector<CardCode>{21});
  rig_.Show(play.picture(), kPlayTickMs);
  const int restable = rig_.tracker.PlaySettleReads() - 2;
  ASSERT_GT(restable, 0);
  EXPECT_EQ(rig_.tracker.RestableTicks(), restable)
      << "after the first read of a play, all but the read that completes its settle";
  rig_.tracker.CountRestedTicks(restable + 5);  // never past the completing read
  EXPECT_EQ(rig_.tracker.RestableTicks(), 0);
  EXPECT_EQ(rig_.model().LogCount, 0);
  rig_.Show(play.picture(), kPlayTickMs);
  ASSERT_EQ(rig_.model().LogCount, 1) << "the completing read, read for real";
  EXPECT_FALSE(rig_.tracker.Idle()) << "the play counted and the turn moved on";
  rig_.Show(play.picture(), kPlayTickMs);
  EXPECT_TRUE(rig_.tracker.Idle()) << "the next seat's line is empty";
  rig_.tracker.Restart();
  EXPECT_FALSE(rig_.tracker.Idle()) << "changed since the last tick, from outside";
  EXPECT_EQ(rig_.tracker.RestableTicks(), 0);
}

TEST_F(PlayLoopTest, APassThenAPlayMoveTheTurnOnTwice) {
  StartDeal(2);
  TablePicture pass;
  pass.PassMark(2);
  ShowTable(pass);
  TablePicture play;
  play.Play(0, std::vector<CardCode>{21});
  ShowTable(play);
  EXPECT_EQ(LogOf(rig_.model()), (std::vector<LoggedTurn>{kPass, {8}}));
  EXPECT_EQ(rig_.model().TurnSeat, 1);
  // A pass is told to the replay window only; a play to both; each to the insight window.
  EXPECT_EQ(rig_.windows.calls,
            (std::vector<std::string>{"Play", "ShowInsight", "ShowDetail", "Play", "ShowInsight"}));
}

TEST_F(PlayLoopTest, AHeldRocketIsReadAgainAndAgainButLoggedOnce) {
  StartDeal(1);
  TablePicture rocket;
  rocket.Play(1, std::vector<CardCode>{54, 53});
  ShowTable(rocket, 3 * SettleMs());  // settled three times over
  EXPECT_EQ(LogOf(rig_.model()), (std::vector<LoggedTurn>{{17, 16}, kPass, kPass}));
  EXPECT_EQ(rig_.model().TurnSeat, 1);
  EXPECT_EQ(rig_.windows.calls.size(), 9U) << "each settled read tells the windows again";
  TablePicture next;
  next.Play(1, std::vector<CardCode>{4});
  ShowTable(next);
  EXPECT_EQ(LogOf(rig_.model()), (std::vector<LoggedTurn>{{17, 16}, kPass, kPass, {3}}));
  EXPECT_EQ(rig_.model().TurnSeat, 2);
}

TEST_F(PlayLoopTest, TheLastPlayResetsInItsOwnTickWithoutTellingTheWindows) {
  StartDeal(2);
  rig_.tracker.model().CardsLeft[2] = 2;
  TablePicture play;
  play.Play(2, std::vector<CardCode>{8, 7});
  rig_.Show(play.picture(), SettleMs());
  ASSERT_EQ(rig_.resets.size(), 1U);
  EXPECT_EQ(rig_.resets[0].reason, DealEnd::kHandEmpty);
  EXPECT_EQ(LogOf(rig_.resets[0].model), (std::vector<LoggedTurn>{{4, 4}}));
  EXPECT_EQ(rig_.windows.calls,
            (std::vector<std::string>{"InitDetail", "InitPlayer", "InitInsight"}));
}

TEST_F(PlayLoopTest, TheEndScreenWinsOverCardsAndPassMarks) {
  StartDeal(1);
  TablePicture table;
  table.Play(1, std::vector<CardCode>{44}).PassMark(1).GameEnd();
  rig_.Show(table.picture(), 20);
  ASSERT_EQ(rig_.resets.size(), 1U);
  EXPECT_EQ(rig_.resets[0].reason, DealEnd::kGameEndScreen);
  EXPECT_EQ(rig_.resets[0].model.LogCount, 0);
}

TEST_F(PlayLoopTest, APassMarkWinsOverCards) {
  StartDeal(1);
  TablePicture table;
  table.Play(1, std::vector<CardCode>{44}).PassMark(1);
  rig_.Show(table.picture(), SettleMs());
  EXPECT_EQ(LogOf(rig_.model()), std::vector<LoggedTurn>{kPass});
}

TEST_F(PlayLoopTest, APassIntoAFullLogResetsTheDeal) {
  StartDeal(1);
  rig_.tracker.model().LogCount = kTurnLogEntries;
  TablePicture pass;
  pass.PassMark(1);
  rig_.Show(pass.picture(), SettleMs());
  ASSERT_EQ(rig_.resets.size(), 1U);
  EXPECT_EQ(rig_.resets[0].reason, DealEnd::kReadError);
}

// A client stalled part way through painting a play shows its first cards for longer than the
// settle time, so they count; the row that grows from them before the next turn is the whole play,
// logged in their place over the deal as it stood before them.
TEST_F(PlayLoopTest, APlayThatGrowsAfterItCountedIsLoggedAgainWhole) {
  struct Case {
    const char* what;
    int seat;                                    // the landlord, to play first
    std::vector<std::vector<CardCode>> painted;  // each shown for a stall; the last is the play
    std::vector<LoggedTurn> log;
    int turn_seat;  // after the play
    std::vector<std::string> warnings_shown;
  };
  const Case cases[] = {
      {"an opponent's pair, one card first", 1, {{41}, {41, 42}}, {{13, 13}}, 2, {}},
      {"the own pair, one card first", 0, {{21}, {21, 22}}, {{8, 8}}, 1, {}},
      // Three cards of a straight are no combination: the warning stands until the whole play.
      {"a straight over two stalls",
       1,
       {{1}, {1, 5, 9}, {1, 5, 9, 13, 17}},
       {{3, 4, 5, 6, 7}},
       2,
       {"ShowWarnings(1)", "ShowWarnings(0)"}},
      {"a rocket, the big joker first", 2, {{54}, {54, 53}}, {{17, 16}, kPass, kPass}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackerRig rig;
    StartPlay(rig, c.seat);
    const int held = rig.model().CardsLeft[static_cast<std::size_t>(c.seat)];
    const auto unseen = [&rig] {
      return std::count(rig.model().Unseen.begin(), rig.model().Unseen.end(), true);
    };
    const std::ptrdiff_t unseen_before = unseen();
    for (const std::vector<CardCode>& cards : c.painted) {
      TablePicture table;
      table.Play(c.seat, cards);
      rig.Show(table.picture(), 3 * SettleMs());
    }
    const DealModel& m = rig.model();
    EXPECT_EQ(LogOf(m), c.log);
    EXPECT_EQ(m.TurnSeat, c.turn_seat);
    const std::vector<CardCode>& whole = c.painted.back();
    EXPECT_EQ(m.CardsLeft[static_cast<std::size_t>(c.seat)], held - static_cast<int>(whole.size()));
    // The own cards were struck with the hand; an opponent's once each, not once per count.
    EXPECT_EQ(unseen(), unseen_before - (c.seat == 0 ? 0 : static_cast<int>(whole.size())));
    EXPECT_TRUE(m.Warnings.empty());
    EXPECT_EQ(rig.display.Matching("ShowWarnings"), c.warnings_shown);
    EXPECT_EQ(std::count(rig.windows.calls.begin(), rig.windows.calls.end(), "ShowTurnAgain 0"),
              static_cast<std::ptrdiff_t>(c.painted.size() - 1));
  }
}

TEST_F(PlayLoopTest, ARowThatGrowsOnlyAfterTheNextTurnOrFromOtherCardsIsNotThePlay) {
  StartDeal(1);
  TablePicture play;
  play.Play(1, std::vector<CardCode>{41});
  ShowTable(play);
  TablePicture other;  // none of the cards counted
  other.Play(1, std::vector<CardCode>{45, 46});
  ShowTable(other);
  EXPECT_EQ(LogOf(rig_.model()), std::vector<LoggedTurn>{{13}});
  TablePicture pass;
  pass.Play(1, std::vector<CardCode>{41}).PassMark(2);
  ShowTable(pass);
  TablePicture later;
  later.Play(1, std::vector<CardCode>{41, 42}).PassMark(2);
  ShowTable(later);
  EXPECT_EQ(LogOf(rig_.model()), (std::vector<LoggedTurn>{{13}, kPass}));
  EXPECT_EQ(rig_.model().CardsLeft[1], 19);
  EXPECT_EQ(std::count(rig_.windows.calls.begin(), rig_.windows.calls.end(), "ShowTurnAgain 0"), 0);
}

}  // namespace
}  // namespace ddz::testing
