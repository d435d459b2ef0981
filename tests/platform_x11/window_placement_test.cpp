// Where the game window is, moving it and keeping it on top, with and without a window manager;
// the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "x11_fixture.h"

namespace ddz::testing {
namespace {

using platform::Rect;

// StackIndex looks through the tests' own connection and OuterAt through the backend. Tests poll
// both with WaitUntil, because a window manager carries out moves and raises in its own time.
class WindowPlacementTest : public X11Test {
 protected:
  // Position of the window's top-level (its frame, if managed) in the stacking order, bottom 0.
  long StackIndex(xcb_window_t window) {
    const auto stacking = x_.Stacking();
    const auto top = x_.TopLevelOf(window);
    // A window that is gone ranks below every window that is still there.
    if (!top) return -1;
    return std::find(stacking.begin(), stacking.end(), *top) - stacking.begin();
  }
  bool OuterAt(xcb_window_t window, int x, int y) {
    const auto rect = backend_->WindowRect(window);
    return rect && rect->left == x && rect->top == y;
  }
};

// The client area is read back rather than taken from the request, since a manager may shift it to
// make room for its frame. With a client at (100, 120, 900, 720) and a frame of {1, 1, 20, 1}, the
// outer rectangle is (99, 100, 901, 721).
TEST_F(WindowPlacementTest, TheOuterRectangleIsTheClientAreaWithItsFrame) {
  const xcb_window_t game = x_.CreateWindow({100, 120, 900, 720}, kCaption);
  const auto client = x_.ClientRect(game);
  ASSERT_TRUE(client);
  EXPECT_EQ(client->width(), 800);
  std::array<int, 4> frame{0, 0, 0, 0};  // left, right, top, bottom
  if (managed()) {
    // The manager sets this property some time after the window is made. Without a manager the
    // extents stay zero and both rectangles are equal.
    ASSERT_TRUE(WaitUntil([&] { return x_.FrameExtents(game).has_value(); }));
    frame = *x_.FrameExtents(game);
    EXPECT_GT(frame[2], 0) << "the window manager gave the window no title bar";
  }
  const Rect expected{client->left - frame[0], client->top - frame[2], client->right + frame[1],
                      client->bottom + frame[3]};
  EXPECT_EQ(backend_->WindowRect(game), expected);
}

TEST_F(WindowPlacementTest, MovedWindowKeepsItsSizeAndComesOnTop) {
  const xcb_window_t game = x_.CreateWindow({100, 100, 500, 400}, kCaption);
  const xcb_window_t other = x_.CreateWindow({150, 150, 650, 550}, "another program");
  const auto before = backend_->WindowRect(game);
  ASSERT_TRUE(before);
  // The other window has to start on top, or the last check would pass without any raise.
  ASSERT_LT(StackIndex(game), StackIndex(other));

  backend_->MoveAndKeepOnTop(game, 300, 200);
  ASSERT_TRUE(WaitUntil([&] { return OuterAt(game, 300, 200); }))
      << "outer rectangle at " << backend_->WindowRect(game)->left << ","
      << backend_->WindowRect(game)->top;
  EXPECT_EQ(backend_->WindowRect(game)->width(), before->width());
  EXPECT_EQ(backend_->WindowRect(game)->height(), before->height());
  EXPECT_TRUE(WaitUntil([&] { return StackIndex(game) > StackIndex(other); }));
}

TEST_F(WindowPlacementTest, AWindowManagerKeepsTheWindowAboveOthersRaisedLater) {
  if (!managed()) GTEST_SKIP() << "without a window manager a later raise covers the window";
  const xcb_window_t game = x_.CreateWindow({100, 100, 500, 400}, kCaption);
  const xcb_window_t other = x_.CreateWindow({150, 150, 650, 550}, "another program");
  backend_->MoveAndKeepOnTop(game, 120, 110);
  // The game window must already be on top before the other is raised; otherwise the final order
  // could come from the first request alone.
  ASSERT_TRUE(WaitUntil([&] { return StackIndex(game) > StackIndex(other); }));
  x_.Raise(other);
  // The manager handles requests in order: once a window mapped after the raise shows, the
  // raise has been dealt with.
  const xcb_window_t later = x_.CreateWindow({600, 600, 700, 700}, "later");
  EXPECT_GT(StackIndex(game), StackIndex(other));
  EXPECT_GT(StackIndex(game), StackIndex(later));
}

TEST_F(WindowPlacementTest, MovesToNegativeAndFarPlaces) {
  const xcb_window_t game = x_.CreateWindow({100, 100, 500, 400}, kCaption);
  // The first place is partly off the screen's top-left corner, so the sign has to survive. Each
  // move is awaited before the next begins.
  for (const platform::Point p :
       {platform::Point{-50, -20}, platform::Point{1000, 900}, platform::Point{0, 0}}) {
    backend_->MoveAndKeepOnTop(game, p.x, p.y);
    EXPECT_TRUE(WaitUntil([&] { return OuterAt(game, p.x, p.y); }))
        << "asked for " << p.x << "," << p.y << ", outer rectangle at "
        << backend_->WindowRect(game)->left << "," << backend_->WindowRect(game)->top;
  }
}

// Requests for a dead window id make the server answer with an error, which does not close an XCB
// connection. The final check shows that the backend carries on after them.
TEST_F(WindowPlacementTest, AGoneWindowHasNoRectangleAndIgnoresMoves) {
  const xcb_window_t game = x_.CreateWindow({100, 100, 500, 400}, kCaption);
  x_.Destroy(game);
  EXPECT_EQ(backend_->WindowRect(game), std::nullopt);
  backend_->MoveAndKeepOnTop(game, 10, 10);
  EXPECT_EQ(backend_->WindowRect(platform::kNoWindow), std::nullopt);
  backend_->MoveAndKeepOnTop(platform::kNoWindow, 10, 10);
  EXPECT_TRUE(backend_->Connected());
}

TEST_F(WindowPlacementTest, CursorPositionIsInRootCoordinates) {
  for (const platform::Point p :
       {platform::Point{123, 45}, platform::Point{0, 0}, platform::Point{1000, 700}}) {
    // WarpPointer returns after the server has moved the pointer, so the backend's separate
    // connection can be asked without polling.
    x_.WarpPointer(p.x, p.y);
    EXPECT_EQ(backend_->CursorPos(), p);
  }
}

}  // namespace
}  // namespace ddz::testing
