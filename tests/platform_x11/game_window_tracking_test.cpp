// The counter's game window tracking on a live display: its timer handlers called by hand, the
// game window moved by another program as a user would.
#include <gtest/gtest.h>

#include "offline/headless_windows.h"
#include "tracking/counter_core.h"
#include "x11_fixture.h"

namespace ddz::testing {
namespace {

using platform::Point;

class GameWindowTrackingOnX11Test : public X11Test {
 protected:
  std::optional<Point> OuterCorner(xcb_window_t window) {
    const auto rect = backend_->WindowRect(window);
    if (!rect) return std::nullopt;
    return Point{rect->left, rect->top};
  }
  ::testing::AssertionResult WaitOuterAt(xcb_window_t window, Point p) {
    if (WaitUntil([&] { return OuterCorner(window) == p; })) return ::testing::AssertionSuccess();
    const auto at = OuterCorner(window);
    return ::testing::AssertionFailure()
           << "the outer corner is at " << (at ? std::to_string(at->x) : "-") << ","
           << (at ? std::to_string(at->y) : "-") << ", not " << p.x << "," << p.y;
  }
  // The game window found by the search tick and put at the remembered place.
  xcb_window_t OpenAndFindGame() {
    const xcb_window_t game = x_.CreateWindow(
        {10, 10, 10 + kClient153.client_size.width, 10 + kClient153.client_size.height}, kCaption);
    WaitUntil([&] {
      core_->window.OnFindTick();
      return core_->window.GameFound();
    });
    return game;
  }
  // Moves the window as the user would, so that its outer corner lands on `p`. A window
  // manager puts the frame's corner where the window asks (north-west gravity).
  void MoveByHand(xcb_window_t game, Point p) {
    x_.MoveClient(game, p.x, p.y);
    ASSERT_TRUE(WaitOuterAt(game, p));
  }

  void SetUp() override {
    X11Test::SetUp();
    if (HasFatalFailure()) return;
    core_ = std::make_unique<CounterCore>(*backend_, settings_, display_, windows_);
  }

  MemorySettings settings_;
  HeadlessDisplay display_;
  HeadlessWindows windows_;
  std::unique_ptr<CounterCore> core_;
};

TEST_F(GameWindowTrackingOnX11Test, AFoundWindowGoesToTheRememberedPlace) {
  settings_.Write(SettingsRecord::kGameWindow, {300, 200});
  const xcb_window_t game = OpenAndFindGame();
  ASSERT_TRUE(core_->window.GameFound());
  EXPECT_EQ(core_->window.GameWnd(), game);
  EXPECT_TRUE(WaitOuterAt(game, {300, 200}));
  EXPECT_TRUE(core_->window.tmrGamePos.enabled);
}

TEST_F(GameWindowTrackingOnX11Test, WhereTheUserLeftTheWindowIsWrittenWhenItCloses) {
  const xcb_window_t game = OpenAndFindGame();
  ASSERT_TRUE(WaitOuterAt(game, {175, 8})) << "the default place";
  MoveByHand(game, {400, 50});
  core_->window.OnPosTick();
  EXPECT_EQ(core_->window.LastSample(), (PosRecord{400, 50}));
  x_.Destroy(game);
  EXPECT_TRUE(WaitUntil([&] {
    core_->window.OnFindTick();
    return !core_->window.GameFound();
  }));
  EXPECT_EQ(settings_.Read(SettingsRecord::kGameWindow), (PosRecord{400, 50}));
}

TEST_F(GameWindowTrackingOnX11Test, AWindowAtTheSendBackSpotIsMovedBack) {
  settings_.Write(SettingsRecord::kGameWindow, {300, 200});
  const xcb_window_t game = OpenAndFindGame();
  ASSERT_TRUE(WaitOuterAt(game, {300, 200}));
  MoveByHand(game, kClient153.opening_position);
  core_->window.OnPosTick();
  EXPECT_TRUE(WaitOuterAt(game, {300, 200}));
}

TEST_F(GameWindowTrackingOnX11Test, OnlyPlacesRightOfTheLeftEdgeAndBelowTwentyAboveTheTopCount) {
  struct Case {
    Point corner;
    bool sampled;
  };
  const xcb_window_t game = OpenAndFindGame();
  for (const Case c : {Case{{0, 100}, false}, Case{{100, -20}, false}, Case{{1, -19}, true},
                       Case{{-30, 40}, false}}) {
    core_ = std::make_unique<CounterCore>(*backend_, settings_, display_, windows_);
    core_->window.OnFindTick();
    ASSERT_TRUE(core_->window.GameFound());
    // The user's move comes after the window has gone to the remembered place.
    ASSERT_TRUE(WaitOuterAt(game, {175, 8}));
    MoveByHand(game, c.corner);
    core_->window.OnPosTick();
    EXPECT_EQ(core_->window.LastSample().has_value(), c.sampled) << c.corner.x << "," << c.corner.y;
  }
}

// Windows of the game's caption with another client area (a folder, a chat named after the
// game), opened before the game and after it, are passed over and never moved; the game is found
// between them.
TEST_F(GameWindowTrackingOnX11Test, AWindowOfTheCaptionButAnotherSizeIsPassedOverAndLeftAlone) {
  const xcb_window_t before = x_.CreateWindow({40, 500, 340, 700}, kCaption);
  const auto before_at = OuterCorner(before);
  ASSERT_TRUE(before_at);
  for (int tick = 0; tick < 3; ++tick) core_->window.OnFindTick();
  EXPECT_FALSE(core_->window.GameFound());
  const xcb_window_t game = OpenAndFindGame();
  ASSERT_TRUE(core_->window.GameFound());
  EXPECT_EQ(core_->window.GameWnd(), game);
  const xcb_window_t after = x_.CreateWindow({700, 600, 1000, 800}, kCaption);
  const auto after_at = OuterCorner(after);
  ASSERT_TRUE(after_at);
  x_.Destroy(game);
  ASSERT_TRUE(WaitUntil([&] {
    core_->window.OnFindTick();
    return !core_->window.GameFound();
  }));
  for (int tick = 0; tick < 3; ++tick) core_->window.OnFindTick();
  EXPECT_FALSE(core_->window.GameFound()) << "the window opened after does not take over";
  EXPECT_EQ(OuterCorner(before), before_at);
  EXPECT_EQ(OuterCorner(after), after_at);
}

}  // namespace
}  // namespace ddz::testing
