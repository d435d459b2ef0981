// The main window's hover and pressed faces, presses and drags, on the virtual clock with the
// cursor moved by hand.
#include <gtest/gtest.h>

#include "board/main_scene.h"
#include "button_points.h"
#include "counter_app_rig.h"

namespace ddz::testing {
namespace {

using board::kImgMouseDown;
using board::kImgMouseOn;

namespace lay = layout::main_window;
// Drives the main window through a rig that sends mouse events, places a screen cursor and steps a
// virtual clock, then checks which faces show and what was called. A move event starts a 50 ms
// hover timer. Its ticks compare the cursor with the button zones and swap the faces, and a press
// or release acts on the state those ticks left. The order is therefore move, tick, press,
// release: a press that comes before the tick drags the window instead of pressing the button.
constexpr scene::Point kOverButton1 = OnButton(lay::kButtons, lay::kRestart);
constexpr scene::Point kOverButton2 = OnButton(lay::kButtons, lay::kHistory);
constexpr scene::Point kOverClose = OnButton(lay::kButtons, lay::kClose);
constexpr scene::Point kBareBody{150, 600};

class HoverTest : public ::testing::Test {
 protected:
  hover::HoverButtons& hover() { return rig.app.main_window().hover(); }
  // Moves onto a button and lets the hover tick show its face.
  void HoverOver(scene::Point p) {
    // The move event is what turns the timer on; placing the cursor alone would leave it off. 50
    // ms is then exactly one tick.
    rig.MoveTo(p);
    rig.clock.Advance(50);
  }
  CounterAppRig rig;
};

// Half a second with the cursor resting on the button shows nothing. After the move, 49 ms is
// still too early and the 50th brings the face.
TEST_F(HoverTest, TheHoverFaceShowsFromTheFirstTickAfterTheFirstMove) {
  rig.PlaceCursor(kOverButton1);
  rig.clock.Advance(500);
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 1)) << "no move yet: the hover timer is off";
  rig.MoveTo(kOverButton1);
  rig.clock.Advance(49);
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 1));
  rig.clock.Advance(1);
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 1));
  EXPECT_EQ(rig.scene.TooltipAt(kOverButton1), "急救箱");
}

TEST_F(HoverTest, ZoneEdgesAreOutside) {
  struct Case {
    scene::Point at;
    bool inside;
  };
  // One pixel either side of each edge of button 1: x 11 to 38 and y 580 to 607 are inside, while
  // 10, 39, 579 and 608 are outside.
  const Case cases[] = {{{10, 594}, false}, {{11, 594}, true},  {{38, 594}, true},
                        {{39, 594}, false}, {{25, 579}, false}, {{25, 580}, true},
                        {{25, 607}, true},  {{25, 608}, false}};
  for (const Case& c : cases) {
    HoverOver(c.at);
    EXPECT_EQ(rig.Shown(kImgMouseOn, 1), c.inside) << c.at.x << "," << c.at.y;
  }
}

TEST_F(HoverTest, EachButtonHasItsOwnZone) {
  const std::pair<scene::Point, int> cases[] = {{kOverButton1, 1},
                                                {kOverButton2, 2},
                                                {OnButton(lay::kButtons, lay::kReplay), 3},
                                                {OnButton(lay::kButtons, lay::kInsight), 4},
                                                {kOverClose, 5}};
  for (const auto& [at, button] : cases) {
    HoverOver(at);
    // Checking the other four faces as well proves that moving to a new button hides the face of
    // the one before it.
    for (const int b : {1, 2, 3, 4, 5}) {
      EXPECT_EQ(rig.Shown(kImgMouseOn, b), b == button) << "cursor on button " << button;
    }
  }
}

// No event reports the cursor leaving, so the next tick has to notice it, hide the face and switch
// its own timer off.
TEST_F(HoverTest, LeavingHidesEveryFaceAndStopsTheTimerUntilTheNextMove) {
  HoverOver(kOverButton1);
  rig.PlaceCursor({300, 300});  // left without a move event over the window
  rig.clock.Advance(50);
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 1));
  EXPECT_FALSE(hover().tmrPOS.enabled);
  rig.PlaceCursor(kOverButton1);
  rig.clock.Advance(200);
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 1)) << "back without a move: the timer is still off";
  HoverOver(kOverButton1);
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 1));
}

TEST_F(HoverTest, TheWholeWindowZoneReaches21PixelsBelowTheWindow) {
  HoverOver(kBareBody);
  // Placed without a move event, since a move could turn the timer on again and hide the result.
  // The tick at y 654 keeps it running; the one at 655 stops it.
  rig.PlaceCursor({80, 654});
  rig.clock.Advance(50);
  EXPECT_TRUE(hover().tmrPOS.enabled);
  rig.PlaceCursor({80, 655});
  rig.clock.Advance(50);
  EXPECT_FALSE(hover().tmrPOS.enabled);
}

// PressedButton keeps the number of the held button wherever the cursor goes. Ticks show or hide
// the pressed face by the cursor's place, and the release clears both without waiting for a tick.
TEST_F(HoverTest, APressedFaceFollowsTheHeldCursorOffTheButtonAndBack) {
  HoverOver(kOverButton2);
  rig.Press(kOverButton2);
  EXPECT_EQ(hover().PressedButton, 2);
  EXPECT_EQ(rig.host.drags, 0);
  rig.clock.Advance(50);
  EXPECT_TRUE(rig.Shown(kImgMouseDown, 2));
  rig.MoveTo({140, 300});  // held: the move belongs to the face
  rig.clock.Advance(50);
  EXPECT_FALSE(rig.Shown(kImgMouseDown, 2));
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 2)) << "the hover face stays while the button is held";
  EXPECT_EQ(hover().PressedButton, 2);
  rig.MoveTo(kOverButton2);
  rig.clock.Advance(50);
  EXPECT_TRUE(rig.Shown(kImgMouseDown, 2));
  rig.Release(kOverButton2);
  EXPECT_EQ(rig.companions.calls.back(), "ShowHistory");
  EXPECT_FALSE(rig.Shown(kImgMouseDown, 2));
  EXPECT_EQ(hover().PressedButton, 0);
}

TEST_F(HoverTest, AReleaseOutsideTheButtonDoesNothingButHideItsFaces) {
  // Two of these points, {10, 594} and {25, 579}, lie just one pixel outside the zone. No tick
  // runs between press and release, so the release must judge by its own point and not by the face
  // still showing.
  const scene::Point outside[] = {{5, 594}, {10, 594}, {25, 579}, {40, 594}, {25, 620}};
  for (const scene::Point at : outside) {
    HoverOver(kOverButton1);
    rig.Press(kOverButton1);
    rig.clock.Advance(50);
    rig.Release(at);  // released before a tick saw the cursor leave
    EXPECT_FALSE(rig.Shown(kImgMouseOn, 1)) << at.x << "," << at.y;
    EXPECT_FALSE(rig.Shown(kImgMouseDown, 1)) << at.x << "," << at.y;
    EXPECT_EQ(hover().PressedButton, 0);
  }
  EXPECT_TRUE(rig.companions.calls == std::vector<std::string>{"LoadAtStart"}) << "no button acted";
  EXPECT_EQ(rig.quits, 0);
}

TEST_F(HoverTest, ButtonsActOnARelease) {
  HoverOver(kOverButton2);
  rig.Press(kOverButton2);
  rig.Release(kOverButton2);
  for (const int b : {lay::kReplay, lay::kInsight, lay::kRecord}) {
    HoverOver(OnButton(lay::kButtons, b));
    rig.Press(OnButton(lay::kButtons, b));
    rig.Release(OnButton(lay::kButtons, b));
  }
  EXPECT_EQ(rig.companions.calls,
            (std::vector<std::string>{"LoadAtStart", "ShowHistory", "ShowReplay", "ToggleInsight",
                                      "ToggleRecord"}));
  HoverOver(kOverClose);
  rig.Press(kOverClose);
  EXPECT_EQ(rig.quits, 0) << "a press alone does nothing";
  rig.Release(kOverClose);
  EXPECT_EQ(rig.quits, 1);
}

TEST_F(HoverTest, TheZonesFollowADraggedWindow) {
  HoverOver(kOverButton1);
  // The zones are tested against the screen cursor less the window's position, so moving the
  // window under a still cursor is enough to leave them.
  rig.host.position = {400, 100};  // the window was dragged; the cursor stayed on the screen
  rig.clock.Advance(50);
  EXPECT_FALSE(hover().tmrPOS.enabled) << "the cursor is no longer over the window";
  HoverOver(kOverButton1);  // window pixels: the rig places the cursor relative to the window
  EXPECT_EQ(rig.host.cursor, (scene::Point{400 + kOverButton1.x, 100 + kOverButton1.y}));
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 1));
}

TEST_F(HoverTest, BodyPressesDragTheWindowAndOtherImagesIgnorePresses) {
  struct Case {
    const char* what;
    scene::Point at;
    bool drags;
  };
  // A drag is marked by the value 6 in PressedButton, one past the five buttons. An image that
  // ignores presses leaves it at 0.
  const Case cases[] = {
      {"bare body", kBareBody, true},
      {"a board card", {20, 545}, true},
      {"a light", {140, 140}, true},
      {"a known-card slot", {10, 60}, true},
      {"a button before the hover tick", kOverButton1, true},
      {"a count digit", {35, 35}, false},
      {"the star", {6, 622}, false},
      {"the tips banner", {60, 622}, false},
  };
  for (const Case& c : cases) {
    const int before = rig.host.drags;
    // The clock stands still throughout this loop, so no hover face comes up and the press on
    // button 1 counts as one on the body.
    rig.MoveTo({150, 300});
    rig.Press(c.at);
    EXPECT_EQ(rig.host.drags - before, c.drags ? 1 : 0) << c.what;
    EXPECT_EQ(hover().PressedButton, c.drags ? 6 : 0) << c.what;
    rig.Release(c.at);
  }
}

TEST_F(HoverTest, DuringADragTicksChangeNothingAndTheNextMoveEndsIt) {
  HoverOver(kOverButton1);
  rig.host.cursor = {rig.host.position.x + 150, rig.host.position.y + 300};
  rig.app.main_window().OnPress({150, 300});
  rig.PlaceCursor(kOverButton2);
  // Two ticks pass with the cursor over button 2, yet button 1 keeps its face because the drag is
  // still on.
  rig.clock.Advance(100);
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 1)) << "while dragging, faces are left as they are";
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 2));
  // The move clears the drag at once, but the faces change only on the tick after it.
  rig.MoveTo(kOverButton2);
  EXPECT_EQ(hover().PressedButton, 0);
  rig.clock.Advance(50);
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 2));
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 1));
}

TEST_F(HoverTest, ATapOnTheBodyIsAPressAndARelease) {
  HoverOver(kBareBody);
  rig.Press(kBareBody);
  rig.Release(kBareBody);  // in the same instant: the host started no drag and passed it on
  EXPECT_EQ(rig.host.drags, 1);
  EXPECT_EQ(hover().PressedButton, 0) << "no drag is left waiting for the next move";
  // The cursor goes on to a button with no move the host saw: the ticks follow it at once.
  rig.PlaceCursor(kOverButton1);
  rig.clock.Advance(50);
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 1));
}

TEST_F(HoverTest, TheTicksStopOnceADragHasLeftThePointerOffTheWindow) {
  HoverOver(kOverButton1);
  rig.MoveTo(kBareBody);
  rig.Press(kBareBody);
  EXPECT_EQ(hover().PressedButton, 6);
  // The window stopped at the screen's edge while the pointer went on, and the drag ended there:
  // the release was the drag's, and no move over the window follows.
  rig.host.cursor = {rig.host.position.x + 400, rig.host.position.y + 900};
  rig.clock.Advance(50);
  EXPECT_FALSE(hover().tmrPOS.enabled);
  EXPECT_EQ(hover().PressedButton, 0);
  const int asked = rig.host.cursor_asks;
  rig.clock.Advance(2000);
  EXPECT_EQ(rig.host.cursor_asks, asked) << "the ticks ran on with the pointer away";
  HoverOver(kOverButton2);
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 2)) << "back over the window, the ticks run again";
}

TEST_F(HoverTest, TheTicksRestWhileTheCursorRestsAndWakeWhenItMovesOrLeaves) {
  HoverOver(kOverButton1);
  rig.clock.Advance(50);  // a second tick sees the cursor where the first did
  EXPECT_FALSE(hover().tmrPOS.enabled);
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 1)) << "resting, the face stays";
  const int asked = rig.host.cursor_asks;
  rig.clock.Advance(5000);
  EXPECT_EQ(rig.host.cursor_asks, asked);

  HoverOver(kOverButton2);  // a move wakes them
  EXPECT_TRUE(rig.Shown(kImgMouseOn, 2));
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 1));
  rig.clock.Advance(50);
  EXPECT_FALSE(hover().tmrPOS.enabled);

  // Off the window with no move over it (the close button sits at its edge): the host tells of
  // the leaving, and the next tick hides the face.
  rig.PlaceCursor({300, 300});
  rig.app.main_window().OnPointerLeave();
  rig.clock.Advance(50);
  EXPECT_FALSE(rig.Shown(kImgMouseOn, 2));
  EXPECT_FALSE(hover().tmrPOS.enabled);
}

TEST_F(HoverTest, AfterLeavingIntoTheZoneBelowTheWindowTheTicksDoNotRest) {
  // The whole-window zone reaches below the window, where the window sees no move: resting there
  // would leave the ticks off after the pointer went on out of the zone.
  HoverOver(kBareBody);
  rig.PlaceCursor({80, 645});
  rig.app.main_window().OnPointerLeave();
  rig.clock.Advance(200);
  EXPECT_TRUE(hover().tmrPOS.enabled);
  rig.PlaceCursor({80, 700});
  rig.clock.Advance(50);
  EXPECT_FALSE(hover().tmrPOS.enabled);
}

}  // namespace
}  // namespace ddz::testing
