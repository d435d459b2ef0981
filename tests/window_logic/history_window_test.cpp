// The history window on its own: rows in play order and rank order drawn from hand-written logs,
// the toggle and close button through the pointer, and the window loaded again.
#include "history/history_window.h"

#include <gtest/gtest.h>

#include <string>

#include "button_points.h"
#include "clock/virtual_clock.h"
#include "fake_window_host.h"
#include "turn_log.h"
#include "window_rows.h"

namespace ddz::testing {
namespace {

using namespace history;
using scene::Art;
using scene::PictureId;

constexpr scene::Point kOnToggle = OnButton(history_layout::kButtons, history_layout::kToRankOrder);
constexpr scene::Point kOnClose = OnButton(history_layout::kButtons, history_layout::kClose);

class HistoryTest : public ::testing::Test, public hover::CloseRequests {
 protected:
  HistoryTest() {
    host.position = {8, 650};
    window.SetDeal(model);
    window.AttachHost(host);
    window.AddTimersTo(clock);
    window.Load();
  }
  void CloseWindow(hover::SkinnedWindow& closed) override {
    EXPECT_EQ(&closed, &window);
    ++closes;
  }

  // The log becomes `turns` and the window is told, as after a logged play.
  void Log(int landlord, const std::vector<LoggedTurn>& turns) {
    model = ModelWithLog(landlord, turns);
    window.ShowDetail();
  }

  std::string Row(int seat) { return HistoryRow(window.scene(), seat); }
  int ShownDividers(int seat) { return testing::ShownDividers(window.scene(), seat); }
  bool Shown(const char* name, int index) {
    return window.scene().image(window.scene().Get(name, index)).shown;
  }

  // The pointer in window pixels, as a host hands it over.
  void Move(scene::Point p) {
    host.cursor = {host.position.x + p.x, host.position.y + p.y};
    window.OnMouseMove(p);
  }
  void Press(scene::Point p) {
    host.cursor = {host.position.x + p.x, host.position.y + p.y};
    window.OnPress(p);
  }
  void Release(scene::Point p) {
    host.cursor = {host.position.x + p.x, host.position.y + p.y};
    window.OnRelease(p);
  }
  void Click(scene::Point p) {
    Move(p);
    clock.Advance(100);
    Press(p);
    clock.Advance(100);
    Release(p);
  }

  DealModel model;
  FakeWindowHost host;
  VirtualClock clock;
  HistoryWindow window{*this};
  int closes = 0;
};

TEST_F(HistoryTest, AnEmptyLogDrawsNothing) {
  window.ShowDetail();
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(2), "");
  EXPECT_EQ(ShownDividers(1) + ShownDividers(2), 0);
  EXPECT_EQ(window.ShowOrder(), RowOrder::kPlay);
  EXPECT_TRUE(Shown(kImgButton, 1));
  EXPECT_TRUE(Shown(kImgNote, 1));
  EXPECT_FALSE(Shown(kImgButton, 2));
  EXPECT_FALSE(Shown(kImgNote, 2));
}

TEST_F(HistoryTest, EachTurnGoesToItsSeatsRowAndTheOwnSeatsToNone) {
  struct Case {
    int landlord;
    std::string lower;  // seat 1, the right-hand opponent
    std::string upper;  // seat 2, the left-hand opponent
  };
  const Case cases[] = {{1, "3", "4"}, {0, "4", "5"}, {2, "5", "3"}};
  for (const Case& c : cases) {
    Log(c.landlord, {{3}, {4}, {5}});
    EXPECT_EQ(Row(1), c.lower) << "landlord " << c.landlord;
    EXPECT_EQ(Row(2), c.upper) << "landlord " << c.landlord;
  }
}

TEST_F(HistoryTest, ASecondPlayHasADividerTwoPixelsLeftOfItsFirstCard) {
  // Seat 1 plays three, the others pass, seat 1 plays again; then the same for seat 2.
  const std::vector<LoggedTurn> turns{{3, 3, 3}, kPass, kPass, {9, 9}};
  for (const int seat : {1, 2}) {
    Log(seat, turns);
    EXPECT_EQ(Row(seat), "3 3 3 | 9 9");
    const int divider = seat == 1 ? 2 : 21;
    EXPECT_TRUE(Shown(kImgDivide, divider));
    EXPECT_EQ(window.scene().image(window.scene().Get(kImgDivide, divider)).pos,
              (scene::Point{92, history_layout::RowTop(seat) - 2}));
    const scene::SceneImage& fourth =
        window.scene().image(window.scene().Get(kImgEmit, SlotIndex(seat, 4)));
    EXPECT_EQ(fourth.pos.x, 94);
    EXPECT_EQ(fourth.picture, (PictureId{Art::kSmallRankFace, 9}));
    EXPECT_EQ(ShownDividers(3 - seat), 0);
  }
}

TEST_F(HistoryTest, PassesLeaveNoCardAndNoDividerRocketPassesIncluded) {
  // Seat 1 leads, seat 2 passes, the own seat passes; seat 1's rocket and the two passes logged
  // after it; seat 1 again.
  Log(1, {{3}, kPass, kPass, {17, 16}, kPass, kPass, {5}});
  EXPECT_EQ(Row(1), "3 | B s | 5");
  EXPECT_EQ(Row(2), "");
}

TEST_F(HistoryTest, RankOrderShowsBigJokerFirstAndNoDividersAndPlayOrderComesBack) {
  Log(1, {{3, 3}, kPass, {4}, {15}, kPass, {6}, {17}});
  EXPECT_EQ(Row(1), "3 3 | 2 | B");
  Click(kOnToggle);
  EXPECT_EQ(window.ShowOrder(), RowOrder::kRank);
  EXPECT_EQ(Row(1), "B 2 3 3");
  EXPECT_EQ(ShownDividers(1), 0);
  EXPECT_TRUE(Shown(kImgButton, 2));
  EXPECT_TRUE(Shown(kImgNote, 2));
  EXPECT_FALSE(Shown(kImgButton, 1));
  EXPECT_FALSE(Shown(kImgNote, 1));
  EXPECT_FALSE(Shown(kImgDown, 1));

  // New plays arrive in the order shown.
  AppendTurns(model, {kPass, kPass, {14}});
  window.ShowDetail();
  EXPECT_EQ(Row(1), "B 2 A 3 3");

  Click(kOnToggle);
  EXPECT_EQ(window.ShowOrder(), RowOrder::kPlay);
  EXPECT_EQ(Row(1), "3 3 | 2 | B | A");
  EXPECT_TRUE(Shown(kImgButton, 1));
  EXPECT_TRUE(Shown(kImgNote, 1));
}

TEST_F(HistoryTest, AToggleReleasedOffItSwitchesNothingAndLosesItsPressedLook) {
  Log(1, {{3}, kPass, kPass, {4}});
  const scene::Point off[] = {{407, 40}, {454, 40}, {430, 18}, {430, 65}, {100, 40}};
  for (const scene::Point at : off) {
    Move(kOnToggle);
    Press(kOnToggle);
    clock.Advance(100);
    ASSERT_TRUE(Shown(kImgDown, 1));
    Release(at);  // before a tick saw the cursor leave
    EXPECT_EQ(window.ShowOrder(), RowOrder::kPlay) << at.x << "," << at.y;
    EXPECT_FALSE(Shown(kImgDown, 1)) << at.x << "," << at.y;
    EXPECT_TRUE(Shown(kImgButton, 1)) << at.x << "," << at.y;
    EXPECT_EQ(window.hover().PressedButton, 0);
  }
  EXPECT_EQ(Row(1), "3 | 4");
}

TEST_F(HistoryTest, ThePressedToggleFollowsItsZoneButTheReleaseCountsOverTheWholeButton) {
  Press(kOnToggle);  // the toggle has no hover face: its face takes the press at once
  EXPECT_EQ(window.hover().PressedButton, 1);
  EXPECT_EQ(host.drags, 0);
  clock.Advance(100);
  EXPECT_TRUE(Shown(kImgDown, 1));
  EXPECT_FALSE(Shown(kImgButton, 1));
  // x 409 lies on the button but left of its zone (which starts at 411).
  Move({409, 40});
  clock.Advance(100);
  EXPECT_FALSE(Shown(kImgDown, 1));
  EXPECT_TRUE(Shown(kImgButton, 1));
  Release({409, 40});
  EXPECT_EQ(window.ShowOrder(), RowOrder::kRank);
}

TEST_F(HistoryTest, TheCloseButtonHoversAfterATenthOfASecondAndClosesOnARelease) {
  Press(kOnClose);  // no tick has shown its face yet: the press lands on the body
  EXPECT_EQ(host.drags, 1);
  EXPECT_EQ(window.hover().PressedButton, 3);
  Move(kOnClose);
  clock.Advance(99);
  EXPECT_FALSE(Shown(kImgClose, 0));
  clock.Advance(1);
  EXPECT_TRUE(Shown(kImgClose, 0));
  Press(kOnClose);
  EXPECT_EQ(window.hover().PressedButton, 4);
  clock.Advance(100);
  EXPECT_TRUE(Shown(kImgClose, 1));
  Release({454, 6});  // just past its right edge
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(Shown(kImgClose, 0));
  EXPECT_FALSE(Shown(kImgClose, 1));
  Click(kOnClose);
  EXPECT_EQ(closes, 1);
  window.OnCloseRequest();  // the window manager's close
  EXPECT_EQ(closes, 2);
}

TEST_F(HistoryTest, CardsDragTheWindowAndTheNoteTakesNoPress) {
  Log(1, {{3}});
  Press({45, 60});
  EXPECT_EQ(host.drags, 1);
  Move({45, 60});
  Press({420, 70});
  EXPECT_EQ(host.drags, 1);
  EXPECT_EQ(window.hover().PressedButton, 0);
}

TEST_F(HistoryTest, ARowsTwentiethPlayHasNoDivider) {
  std::vector<LoggedTurn> turns;
  for (int play = 0; play < 20; ++play) {
    turns.push_back({3 + play % 13});
    turns.push_back(kPass);
    turns.push_back(kPass);
  }
  Log(1, turns);
  EXPECT_EQ(Row(1), "3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | J | Q | K | A | 2 | 3 | 4 | 5 | 6 | 7 | 8 9");
  EXPECT_EQ(ShownDividers(1), 18);  // dividers 2..19
  EXPECT_EQ(ShownDividers(2), 0);
}

TEST_F(HistoryTest, CardsBeyondARowsTwentySlotsAreLeftOut) {
  // Only a misread logs more cards for a seat than a hand holds.
  const LoggedTurn ten{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Log(2, {ten, kPass, kPass, ten, kPass, kPass, ten, kPass, {5}});
  EXPECT_EQ(Row(2), "3 4 5 6 7 8 9 10 J Q | 3 4 5 6 7 8 9 10 J Q");
  EXPECT_EQ(Row(1), "5");
  Click(kOnToggle);
  EXPECT_EQ(Row(2), "Q Q Q J J J 10 10 10 9 9 9 8 8 8 7 7 7 6 6");
}

TEST_F(HistoryTest, InitDetailEmptiesTheRowsAndKeepsTheOrder) {
  Log(1, {{3}, kPass, kPass, {4}});
  Click(kOnToggle);
  model = DealModel{};
  window.InitDetail();
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(ShownDividers(1), 0);
  EXPECT_EQ(window.ShowOrder(), RowOrder::kRank);
  EXPECT_TRUE(Shown(kImgButton, 2));
}

TEST_F(HistoryTest, LoadingAgainShowsPlayOrderWithEverythingSoFar) {
  Log(1, {{3}, kPass, kPass, {4}});
  Click(kOnToggle);
  window.Unload();
  window.Load();
  EXPECT_EQ(window.ShowOrder(), RowOrder::kPlay);
  EXPECT_TRUE(Shown(kImgButton, 1));
  EXPECT_TRUE(Shown(kImgNote, 1));
  EXPECT_FALSE(Shown(kImgButton, 2));
  EXPECT_EQ(Row(1), "3 | 4");
}

}  // namespace
}  // namespace ddz::testing
