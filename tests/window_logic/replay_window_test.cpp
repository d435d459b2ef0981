// The replay window on its own: turns replayed tick by tick from hand-written logs, the boxes'
// spacing, the transport buttons, the follow-playback box, and the window loaded again.
#include "replay/replay_window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "button_points.h"
#include "clock/virtual_clock.h"
#include "fake_window_host.h"
#include "turn_log.h"
#include "window_rows.h"

namespace ddz::testing {
namespace {

using namespace replay;
using namespace layout::replay_window;
using scene::Art;
using scene::PictureId;

class ReplayTest : public ::testing::Test, public hover::CloseRequests {
 protected:
  ReplayTest() {
    host.position = {476, 650};
    window.SetDeal(model);
    window.AttachHost(host);
    window.AddTimersTo(clock);
  }
  void CloseWindow(hover::SkinnedWindow& closed) override {
    EXPECT_EQ(&closed, &window);
    ++closes;
  }

  // The window loads with `turns` logged so far.
  void LoadWith(int landlord, const std::vector<LoggedTurn>& turns) {
    model = ModelWithLog(landlord, turns);
    window.Load();
  }
  // Replay ticks until `pos` turns have been shown.
  void RunTo(int pos) {
    for (int guard = 0; window.ReplayPos() < pos && guard < 200; ++guard) clock.Advance(50);
  }

  std::string Box(int seat) { return ReplayBox(window.scene(), seat); }
  // What the place that play and pause share shows: "play", "pause", either with "-hover" when its
  // hover face is up, and each further face shown there after a "+".
  std::string Place() {
    std::string shown;
    const std::pair<const char*, int> faces[] = {
        {kImgButton, kPlay}, {kImgMouseOn, kPlay}, {kImgButton, kPause}, {kImgMouseOn, kPause}};
    for (const auto& [name, b] : faces) {
      if (!Image(name, b).shown) continue;
      if (!shown.empty()) shown += "+";
      shown += std::string(b == kPlay ? "play" : "pause") +
               (std::string(name) == kImgMouseOn ? "-hover" : "");
    }
    return shown;
  }
  const scene::SceneImage& Image(const char* name, int index) {
    return window.scene().image(window.scene().Get(name, index));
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
  // Onto the button, a hover tick, pressed there and released at `release` (its middle unless
  // given); no replay tick falls between.
  void Click(int button, std::optional<scene::Point> release = std::nullopt) {
    const scene::Point at = OnButton(kButtons, button);
    Move(at);
    HoverTick();
    Press(at);
    Release(release.value_or(at));
  }
  void HoverTick() {
    // Fire the hover timer alone: step the clock to its next tick while the replay is held off.
    const bool running = window.tmrShow.enabled;
    window.tmrShow.enabled = false;
    clock.Advance(50);
    window.tmrShow.enabled = running;
  }

  DealModel model;
  FakeWindowHost host;
  VirtualClock clock;
  ReplayWindow window{*this};
  int closes = 0;
};

TEST_F(ReplayTest, WithAnEmptyLogPlayDoesNothingAndPlayStaysShown) {
  LoadWith(0, {});
  window.Play();
  EXPECT_FALSE(window.tmrShow.enabled);
  clock.Advance(2000);
  EXPECT_EQ(Place(), "play");
  EXPECT_TRUE(window.FollowsGame());
  EXPECT_EQ(Image(kImgMark, 0).picture, (PictureId{Art::kCheckMark, 0}));
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(Box(seat), "");
}

TEST_F(ReplayTest, OneTurnPerTickUntilCaughtUpWithTheNextSeatsBoxEmptied) {
  // The own seat leads a single card, seat 1 passes, seat 2 plays a pair, the own seat again.
  LoadWith(0, {{3}, kPass, {4, 4}, {9}});
  EXPECT_TRUE(window.tmrShow.enabled);
  clock.Advance(499);
  EXPECT_EQ(Box(0), "");
  clock.Advance(1);
  EXPECT_EQ(Box(0), "3");
  EXPECT_EQ(Place(), "pause");
  clock.Advance(500);
  EXPECT_EQ(Box(1), "pass");
  EXPECT_EQ(Image(kImgEmit, SlotIndex(1, 1)).pos, (scene::Point{272, 23}));
  clock.Advance(500);
  ASSERT_EQ(window.ReplayPos(), 3);
  EXPECT_EQ(Box(0), "") << "the box of the seat to play next is empty";
  EXPECT_EQ(Box(1), "pass");
  EXPECT_EQ(Box(2), "4 4");
  clock.Advance(500);
  EXPECT_EQ(Box(0), "9");
  EXPECT_EQ(Box(1), "") << "emptied for seat 1's turn";
  EXPECT_EQ(Box(2), "4 4");
  EXPECT_FALSE(window.tmrShow.enabled) << "caught up";
  EXPECT_EQ(Place(), "play");
}

TEST_F(ReplayTest, ATurnIsSpreadNoWiderThanItsBox) {
  // Seat 1's box has 163 pixels for the cards after the first.
  const std::pair<int, int> cases[] = {{1, 16}, {2, 16}, {11, 16}, {12, 14}, {17, 10}, {20, 8}};
  for (const auto& [cards, step] : cases) {
    LoggedTurn turn;
    for (int k = 0; k < cards; ++k) turn.push_back(3 + k % 13);
    LoadWith(1, {turn});
    RunTo(1);
    for (int k = 1; k <= cards; ++k) {
      const scene::SceneImage& slot = Image(kImgEmit, SlotIndex(1, k));
      EXPECT_EQ(slot.pos, (scene::Point{272 + (k - 1) * step, 23}))
          << cards << " cards, slot " << k;
      EXPECT_EQ(slot.picture, (PictureId{Art::kSmallRankFace, 3 + (k - 1) % 13}));
    }
    // No slot, shown or empty, ever lies outside its box (the own box ends left of the buttons).
    for (int seat = 0; seat < 3; ++seat) {
      for (int k = 1; k <= kSlotsPerBox; ++k) {
        const int x = Image(kImgEmit, SlotIndex(seat, k)).pos.x;
        EXPECT_GE(x, kBoxStart[static_cast<std::size_t>(seat)].x);
        EXPECT_LE(x, kBoxStart[static_cast<std::size_t>(seat)].x +
                         kWidestSpread[static_cast<std::size_t>(seat)])
            << "seat " << seat << " slot " << k;
      }
    }
  }
}

TEST_F(ReplayTest, StepBackShowsTheTurnBeforeButNeverPastTheFirstTwo) {
  LoadWith(2, {{3}, {4}, {5}, {6}, {7}});
  RunTo(3);  // turns 0..2 shown: seats 2, 0, 1
  ASSERT_TRUE(window.tmrShow.enabled);
  Click(kStepBack);
  EXPECT_FALSE(window.tmrShow.enabled);
  EXPECT_EQ(Place(), "play");
  EXPECT_EQ(window.ReplayPos(), 2);
  EXPECT_EQ(Box(1), "") << "turn 2 taken back";
  EXPECT_EQ(Box(2), "3") << "turn 0 shown again";
  EXPECT_EQ(Box(0), "4");
  Click(kStepBack);
  EXPECT_EQ(window.ReplayPos(), 2) << "turns 0 and 1 are the first picture";
  EXPECT_EQ(Box(2), "3");
  EXPECT_EQ(Box(0), "4");
  clock.Advance(2000);
  EXPECT_EQ(window.ReplayPos(), 2) << "stopped";

  Click(kStepForward);
  EXPECT_EQ(window.ReplayPos(), 3);
  EXPECT_EQ(Box(1), "5");
  EXPECT_EQ(Box(2), "") << "the seat of turn 3 is next";
}

TEST_F(ReplayTest, StepForwardAtTheEndOnlyStops) {
  LoadWith(1, {{3}, {4}});
  RunTo(2);
  window.Play();  // running, waiting for a turn that is not there yet
  EXPECT_FALSE(window.tmrShow.enabled);
  AppendTurns(model, {{5}});
  window.Play();
  ASSERT_TRUE(window.tmrShow.enabled);
  Click(kStepForward);  // shows turn 2 itself, the last one
  EXPECT_EQ(window.ReplayPos(), 3);
  Click(kStepForward);
  EXPECT_EQ(window.ReplayPos(), 3);
  EXPECT_FALSE(window.tmrShow.enabled);
  EXPECT_EQ(Place(), "play");
  EXPECT_EQ(Box(0), "5");
  EXPECT_EQ(Box(2), "4");
}

TEST_F(ReplayTest, FasterAndSlowerStayBetween250And1000Milliseconds) {
  const std::pair<std::vector<int>, int> cases[] = {
      {{kFaster}, 250},          {{kFaster, kFaster}, 250},
      {{kSlower}, 1000},         {{kSlower, kSlower}, 1000},
      {{kFaster, kSlower}, 500}, {{kSlower, kFaster, kFaster, kFaster}, 250},
  };
  for (const auto& [buttons, interval] : cases) {
    LoadWith(0, {});
    for (const int b : buttons) Click(b);
    EXPECT_EQ(window.tmrShow.interval_ms, interval);
  }
  // The replay runs at the new pace.
  LoadWith(0, {{3}, {4}, {5}});
  Click(kFaster);
  clock.Advance(250);
  EXPECT_EQ(window.ReplayPos(), 1);
}

TEST_F(ReplayTest, AButtonReleasedOffItDoesNothingAndShowsItsNormalFace) {
  for (int b = kReplayFromStart; b <= kClose; ++b) {
    LoadWith(0, {{3}, {4}, {5}, {6}});
    RunTo(3);
    const int pos = window.ReplayPos();
    const scene::Point cell = ButtonCell(Button(b));
    Click(b, scene::Point{cell.x + 10, cell.y + 30});
    EXPECT_EQ(window.ReplayPos(), pos) << "button " << b;
    EXPECT_TRUE(window.tmrShow.enabled) << "button " << b;
    EXPECT_EQ(window.tmrShow.interval_ms, kShowIntervalAtLoad) << "button " << b;
    EXPECT_FALSE(Image(kImgMouseDown, b).shown) << "button " << b;
    if (b != kPause && b != kPlay) {
      EXPECT_FALSE(Image(kImgMouseOn, b).shown) << "button " << b;
    }
    EXPECT_EQ(Place(), "pause") << "button " << b;
    EXPECT_EQ(closes, 0);
  }
}

TEST_F(ReplayTest, PauseAndPlayShareAPlaceAndItsHoverFace) {
  LoadWith(0, {{3}, {4}, {5}, {6}});
  RunTo(1);
  Move(OnButton(kButtons, kPause));
  HoverTick();
  EXPECT_EQ(Place(), "pause-hover");
  Press(OnButton(kButtons, kPause));
  EXPECT_EQ(window.hover().PressedButton, kPause);
  HoverTick();
  EXPECT_TRUE(Image(kImgMouseDown, kPause).shown);
  Release(OnButton(kButtons, kPause));
  EXPECT_FALSE(window.tmrShow.enabled);
  EXPECT_EQ(Place(), "play-hover");
  Press(OnButton(kButtons, kPause));
  EXPECT_EQ(window.hover().PressedButton, kPlay);
  Release(OnButton(kButtons, kPause));
  EXPECT_TRUE(window.tmrShow.enabled);
  clock.Advance(500);
  EXPECT_EQ(window.ReplayPos(), 2);
  EXPECT_EQ(Place(), "pause-hover");
  Move({100, 10});
  HoverTick();
  EXPECT_EQ(Place(), "pause");
}

TEST_F(ReplayTest, ReplayTicksAskWhereTheCursorIsOnlyWhileItHoversOverTheWindow) {
  LoadWith(0, {{3}, {4}, {5}, {6}, {7}});
  // The cursor lies on the pause button but came there without a move over the window (another
  // window covers this one there): the hover ticks are off, and no replay tick asks the display.
  host.cursor = {host.position.x + OnButton(kButtons, kPause).x,
                 host.position.y + OnButton(kButtons, kPause).y};
  const int asked = host.cursor_asks;
  RunTo(2);
  EXPECT_EQ(host.cursor_asks, asked);
  EXPECT_EQ(Place(), "pause");
  // Moved there, the hover ticks run and a replay tick shows the hover face where it lands.
  Move(OnButton(kButtons, kPause));
  RunTo(3);
  EXPECT_GT(host.cursor_asks, asked);
  EXPECT_EQ(Place(), "pause-hover");
}

TEST_F(ReplayTest, WithTheCursorAtRestReplayTicksShowItsHoverFaceWithoutAsking) {
  LoadWith(0, {{3}, {4}, {5}, {6}, {7}});
  Move(OnButton(kButtons, kPause));
  HoverTick();
  HoverTick();  // the cursor rests: so do the hover ticks
  EXPECT_FALSE(window.hover().tmrPOS.enabled);
  const int asked = host.cursor_asks;
  RunTo(3);
  EXPECT_EQ(Place(), "pause-hover");
  EXPECT_EQ(host.cursor_asks, asked);
  // It leaves: the place shows its normal face from the next tick.
  host.cursor = {host.position.x + 100, host.position.y + 300};
  window.OnPointerLeave();
  HoverTick();
  EXPECT_EQ(Place(), "pause");
}

TEST_F(ReplayTest, ReplayFromTheStartEmptiesTheBoxesAndRunsFromTurnZero) {
  LoadWith(0, {{3}, {4}, {5}});
  RunTo(3);
  ASSERT_FALSE(window.tmrShow.enabled);
  Click(kReplayFromStart);
  EXPECT_EQ(window.ReplayPos(), 0);
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(Box(seat), "") << seat;
  EXPECT_TRUE(window.tmrShow.enabled);
  clock.Advance(500);
  EXPECT_EQ(Box(0), "3");
}

TEST_F(ReplayTest, AClickOnTheBoxTogglesFollowPlayback) {
  LoadWith(0, {});
  const scene::Point box{408, 66};
  Press(box);
  Release(box);
  EXPECT_FALSE(window.FollowsGame());
  EXPECT_EQ(Image(kImgMark, 0).picture, PictureId{});
  Press(box);
  Release({430, 66});  // released off the box: no click
  EXPECT_FALSE(window.FollowsGame());
  Press(box);
  Release(box);
  EXPECT_TRUE(window.FollowsGame());
  EXPECT_EQ(host.drags, 0);
}

TEST_F(ReplayTest, ANewDealRewindsARunningReplayWhichWaitsForItsFirstTurn) {
  LoadWith(0, {{3}, {4}, {5}, {6}});
  RunTo(2);
  model = ModelWithLog(1, {});
  window.InitPlayer();
  EXPECT_EQ(window.ReplayPos(), 0);
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(Box(seat), "") << seat;
  EXPECT_TRUE(window.tmrShow.enabled);
  clock.Advance(1500);
  EXPECT_EQ(window.ReplayPos(), 0);
  EXPECT_TRUE(window.tmrShow.enabled) << "waiting";
  AppendTurns(model, {{8}});
  clock.Advance(500);
  EXPECT_EQ(Box(1), "8");
}

// The latest turn logged again with more cards (its client stalled while painting it): shown
// again at once when it has been shown, or whole when the replay reaches it.
TEST_F(ReplayTest, ATurnLoggedAgainIsShownWhole) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "already shown" : "not reached yet");
    LoadWith(0, {{3}, kPass, {4}});
    RunTo(shown ? 3 : 2);
    model = ModelWithLog(0, {{3}, kPass, {4, 4}});
    window.ShowTurnAgain(2);
    EXPECT_EQ(Box(2), shown ? "4 4" : "");
    RunTo(3);
    EXPECT_EQ(Box(2), "4 4");
    EXPECT_EQ(Box(1), "pass");
  }
}

TEST_F(ReplayTest, LoadingAgainStartsAfreshAndReplaysFromTurnZero) {
  LoadWith(0, {{3}, {4}, {5}, {6}});
  Click(kFaster);
  RunTo(3);
  Click(kPause);
  Press({408, 66});
  Release({408, 66});
  window.Unload();
  EXPECT_FALSE(window.tmrShow.enabled);
  clock.Advance(2000);
  EXPECT_EQ(window.ReplayPos(), 3) << "an unloaded window replays nothing";
  window.Load();
  EXPECT_EQ(window.ReplayPos(), 0);
  EXPECT_EQ(window.tmrShow.interval_ms, 500);
  EXPECT_TRUE(window.FollowsGame());
  EXPECT_EQ(Place(), "play");
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(Box(seat), "") << seat;
  clock.Advance(500);
  EXPECT_EQ(Box(0), "3");
}

// The title strip's words, read back: the turn shown ("" before the first), the total, the deal
// (0 live, 1 past), its start's glyphs, the speed's quarter seconds.
struct Status {
  int turn;
  int total;
  int deal;
  std::string start;
  int speed;
  friend bool operator==(const Status&, const Status&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Status& s) {
    return out << "turn " << s.turn << " of " << s.total << ", deal " << s.deal << " \"" << s.start
               << "\", speed " << s.speed;
  }
};

class ReplayStatusTest : public ReplayTest {
 protected:
  Status Shown() {
    const PictureId turn = Image(kImgTurn, 0).picture;
    const PictureId total = Image(kImgTotal, 0).picture;
    EXPECT_EQ(total.art, Art::kTurnTotal);
    std::string start;
    for (int k = 0; k < kStartGlyphs; ++k) {
      const PictureId p = Image(kImgStart, k).picture;
      static const char kChars[] = "0123456789-:/";
      start += p.art == Art::kGlyph ? kChars[p.index] : ' ';
    }
    return {turn.art == Art::kTurnNumber ? turn.index : 0, total.index,
            Image(kImgDeal, 0).picture.index, start, Image(kImgSpeed, 0).picture.index};
  }
};

TEST_F(ReplayStatusTest, TheTitleStripSaysTheTurnShownOfHowManyOfTheLiveDealAndTheSpeed) {
  const std::string no_start(kStartGlyphs, ' ');
  LoadWith(0, {{3}, kPass, {4, 4}});
  EXPECT_EQ(Shown(), (Status{0, 3, 0, no_start, 2})) << "nothing shown yet";
  RunTo(2);
  EXPECT_EQ(Shown(), (Status{2, 3, 0, no_start, 2}));
  EXPECT_EQ(Image(kImgTurn, 0).tooltip, "第 2 手，共 3 手");
  EXPECT_NE(Image(kImgDeal, 0).tooltip.find("实况"), std::string::npos);
  // The live deal goes on: its new turn counts at once.
  AppendTurns(model, {{9}});
  window.Play();
  EXPECT_EQ(Shown().total, 4);
  RunTo(4);
  EXPECT_EQ(Shown(), (Status{4, 4, 0, no_start, 2})) << "caught up";
  Click(kStepBack);
  EXPECT_EQ(Shown().turn, 3);
  Click(kStepForward);
  EXPECT_EQ(Shown().turn, 4);
  const std::pair<int, int> speeds[] = {{kFaster, 1}, {kFaster, 1}, {kSlower, 2}, {kSlower, 4}};
  for (const auto& [button, quarters] : speeds) {
    Click(button);
    EXPECT_EQ(Shown().speed, quarters) << "after button " << button;
  }
  // A new deal starts from nothing shown.
  model = DealModel{};
  window.InitPlayer();
  EXPECT_EQ(Shown(), (Status{0, 0, 0, no_start, 4}));
}

// The title strip's words lie over the strip: a press on any of them drags the window as one on
// the strip would.
TEST_F(ReplayStatusTest, APressOnTheTitleStripsWordsDragsTheWindow) {
  LoadWith(0, {{3}, {4}});
  const DealModel past = ModelWithLog(1, {{5}});
  window.ShowPastDeal(past, "12-0309:05", "");
  RunTo(1);
  int drags = 0;
  for (const char* name : {kImgTurn, kImgTotal, kImgDeal, kImgStart, kImgSpeed}) {
    const scene::Rect on = Image(name, 0).bounds();
    const scene::Point at{on.left + 2, on.top + 2};
    Move(at);
    HoverTick();
    Press(at);
    Release(at);
    EXPECT_EQ(host.drags, ++drags) << name;
  }
}

TEST_F(ReplayStatusTest, APastDealSaysSoWithItsStartUntilTheLiveOneIsFollowedAgain) {
  const std::string no_start(kStartGlyphs, ' ');
  LoadWith(0, {{3}, {4}});
  const DealModel past = ModelWithLog(1, {{5}, {6}, {7}, {8}, {9}});
  window.ShowPastDeal(past, "12-0309:05", "2026-12-03 09:05:44 (UTC+08:00)");
  EXPECT_EQ(Shown(), (Status{0, 5, 1, "12-0309:05", 2}));
  EXPECT_EQ(Image(kImgDeal, 0).tooltip, "往局：2026-12-03 09:05:44 (UTC+08:00) 开始的一局");
  RunTo(5);
  EXPECT_EQ(Shown(), (Status{5, 5, 1, "12-0309:05", 2}));
  // The live deal's turns leave the past deal's count alone.
  AppendTurns(model, {{10}});
  window.Play();
  EXPECT_EQ(Shown().total, 5);
  // Ticking the follow box goes back to the live deal, from its first turn.
  Press({408, 66});
  Release({408, 66});
  ASSERT_TRUE(window.FollowsGame());
  EXPECT_EQ(Shown(), (Status{0, 3, 0, no_start, 2}));
}

TEST_F(ReplayTest, EveryButtonSaysWhatItDoesOnEachOfItsFaces) {
  std::set<std::string> words;
  for (const layout::ButtonPlace& b : kButtons) {
    for (const char* face : {kImgMouseOn, kImgMouseDown}) {
      EXPECT_EQ(Image(face, b.code).tooltip, ButtonWords(b.code)) << face << " " << b.code;
    }
    if (b.code != kClose) {
      EXPECT_EQ(Image(kImgButton, b.code).tooltip, ButtonWords(b.code));
    }
    words.insert(ButtonWords(b.code));
  }
  EXPECT_EQ(words.size(), kButtons.size()) << "each button its own words";
  EXPECT_EQ(words.count(""), 0u);
}

TEST_F(ReplayTest, TheCloseButtonClosesOnAReleaseOnIt) {
  LoadWith(0, {});
  Click(kClose, scene::Point{436, 13});  // on its bottom edge: outside
  EXPECT_EQ(closes, 0);
  Click(kClose);
  EXPECT_EQ(closes, 1);
  window.OnCloseRequest();
  EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace ddz::testing
