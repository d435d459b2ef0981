// Where the game window is, moving it and keeping it on top, with and without a window manager;
// the pointer; handing a drag to the window manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "x11_fixture.h"

namespace ddz::testing {
namespace {

using platform::Rect;

// Runs the same checks with and without a window manager; managed() tells which. A manager acts on
// requests in its own time, so tests poll with WaitUntil where a result may come late.
class WindowPlacementTest : public X11Test {
 protected:
  // Position of the window's top-level (its frame, if managed) in the stacking order, bottom 0.
  long StackIndex(xcb_window_t window) {
    const auto stacking = x_.Stacking();
    const auto top = x_.TopLevelOf(window);
    // -1 puts a window without a top-level below every real position, so a wait for it to rise
    // keeps failing.
    if (!top) return -1;
    return std::find(stacking.begin(), stacking.end(), *top) - stacking.begin();
  }
  // A window that has no rectangle counts as not there, so this can be polled without a separate
  // check.
  bool OuterAt(xcb_window_t window, int x, int y) {
    const auto rect = backend_->WindowRect(window);
    return rect && rect->left == x && rect->top == y;
  }
};

TEST_F(WindowPlacementTest, TheOuterRectangleIsTheClientAreaWithItsFrame) {
  const xcb_window_t game = x_.CreateWindow({100, 120, 900, 720}, kCaption);
  const auto client = x_.ClientRect(game);
  ASSERT_TRUE(client);
  EXPECT_EQ(client->width(), 800);
  std::array<int, 4> frame{0, 0, 0, 0};  // left, right, top, bottom
  if (managed()) {
    // The manager publishes the frame's size some time after it takes the window over. Without one
    // the extents stay zero, and the outer rectangle equals the client area.
    ASSERT_TRUE(WaitUntil([&] { return x_.FrameExtents(game).has_value(); }));
    frame = *x_.FrameExtents(game);
    EXPECT_GT(frame[2], 0) << "the window manager gave the window no title bar";
  }
  // The extents come as left, right, top, bottom but a Rect takes left, top, right, bottom, hence
  // the index order 0, 2, 1, 3. A client corner at 100,120 with a frame of 1 at the left and 20 at
  // the top gives an outer corner at 99,100.
  const Rect expected{client->left - frame[0], client->top - frame[2], client->right + frame[1],
                      client->bottom + frame[3]};
  EXPECT_EQ(backend_->WindowRect(game), expected);
}

TEST_F(WindowPlacementTest, MovedWindowKeepsItsSizeAndComesOnTop) {
  const xcb_window_t game = x_.CreateWindow({100, 100, 500, 400}, kCaption);
  const xcb_window_t other = x_.CreateWindow({150, 150, 650, 550}, "another program");
  const auto before = backend_->WindowRect(game);
  ASSERT_TRUE(before);
  // The window made later must start on top, or the rise checked at the end would prove nothing.
  ASSERT_LT(StackIndex(game), StackIndex(other));

  backend_->MoveAndKeepOnTop(game, 300, 200);
  ASSERT_TRUE(WaitUntil([&] { return OuterAt(game, 300, 200); }))
      << "outer rectangle at " << backend_->WindowRect(game)->left << ","
      << backend_->WindowRect(game)->top;
  EXPECT_EQ(backend_->WindowRect(game)->width(), before->width());
  EXPECT_EQ(backend_->WindowRect(game)->height(), before->height());
  // Polled apart from the position, because the move and the raise may take effect at different
  // moments.
  EXPECT_TRUE(WaitUntil([&] { return StackIndex(game) > StackIndex(other); }));
}

TEST_F(WindowPlacementTest, AWindowManagerKeepsTheWindowAboveOthersRaisedLater) {
  if (!managed()) GTEST_SKIP() << "without a window manager a later raise covers the window";
  const xcb_window_t game = x_.CreateWindow({100, 100, 500, 400}, kCaption);
  const xcb_window_t other = x_.CreateWindow({150, 150, 650, 550}, "another program");
  backend_->MoveAndKeepOnTop(game, 120, 110);
  // The game must be on top before the other window is raised; otherwise the final check could
  // pass or fail on the first raise alone.
  ASSERT_TRUE(WaitUntil([&] { return StackIndex(game) > StackIndex(other); }));
  x_.Raise(other);
  // The manager handles requests in order: once a window mapped after the raise shows, the
  // raise has been dealt with.
  const xcb_window_t later = x_.CreateWindow({600, 600, 700, 700}, "later");
  EXPECT_GT(StackIndex(game), StackIndex(other));
  EXPECT_GT(StackIndex(game), StackIndex(later));
}

// The places are partly off the top left, far to the lower right, and the very corner. The outer
// corner must land exactly there, so an offset by the frame's size or a place pulled back into
// view would show.
TEST_F(WindowPlacementTest, MovesToNegativeAndFarPlaces) {
  const xcb_window_t game = x_.CreateWindow({100, 100, 500, 400}, kCaption);
  for (const platform::Point p :
       {platform::Point{-50, -20}, platform::Point{1000, 900}, platform::Point{0, 0}}) {
    backend_->MoveAndKeepOnTop(game, p.x, p.y);
    EXPECT_TRUE(WaitUntil([&] { return OuterAt(game, p.x, p.y); }))
        << "asked for " << p.x << "," << p.y << ", outer rectangle at "
        << backend_->WindowRect(game)->left << "," << backend_->WindowRect(game)->top;
  }
}

// A window can close between two ticks, so its id may be stale. The last check shows that requests
// naming a dead or null window do not cost the backend its connection.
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
    x_.WarpPointer(p.x, p.y);
    EXPECT_EQ(backend_->CursorPos(), p);
  }
}

TEST_F(WindowPlacementTest, WithoutAWindowManagerADragLeavesTheWindowWhereItIs) {
  if (managed()) GTEST_SKIP() << "checks the unmanaged case";
  const xcb_window_t own = x_.CreateWindow({40, 50, 140, 150}, "counter");
  backend_->MakeLayered(own);
  backend_->StartDrag(own);
  x_.Sync();
  EXPECT_EQ(backend_->WindowRect(own), (Rect{40, 50, 140, 150}));
}

// The test plays a window manager that offers only _NET_WM_MOVERESIZE, and checks the request a
// drag sends it: the window, the pointer's root position, a move, the first button.
TEST_F(WindowPlacementTest, ADragIsHandedToAWindowManagerThatOffersIt) {
  // X lets one client at a time select substructure redirect on the root, so a real manager would
  // make the selection below fail.
  if (managed()) GTEST_SKIP() << "needs the display to itself to play the window manager";
  XTestDisplay wm;  // its own connection: closing it ends the act
  ASSERT_TRUE(wm.ok());
  const xcb_window_t own = x_.CreateWindow({40, 50, 140, 150}, "counter");
  const xcb_window_t check = wm.CreateUnmappedWindow({0, 0, 1, 1}, "");
  const xcb_atom_t check_atom = wm.Atom("_NET_SUPPORTING_WM_CHECK");
  const xcb_atom_t moveresize = wm.Atom("_NET_WM_MOVERESIZE");
  // By the EWMH convention the root names a check window and that window names itself. The second
  // half tells a live manager from a property left behind by one that has gone.
  for (const xcb_window_t w : {wm.root(), check}) {
    xcb_change_property(wm.get(), XCB_PROP_MODE_REPLACE, w, check_atom, XCB_ATOM_WINDOW, 32, 1,
                        &check);
  }
  xcb_change_property(wm.get(), XCB_PROP_MODE_REPLACE, wm.root(), wm.Atom("_NET_SUPPORTED"),
                      XCB_ATOM_ATOM, 32, 1, &moveresize);
  // EWMH requests go to the root window with this event mask, so the test must select it to
  // receive the message.
  const std::uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
  xcb_change_window_attributes(wm.get(), wm.root(), XCB_CW_EVENT_MASK, mask);
  // The properties and the selection have to be in place before the backend, on another
  // connection, looks for a manager.
  wm.Sync();
  x_.WarpPointer(77, 88);

  backend_->StartDrag(own);
  std::optional<xcb_client_message_event_t> request;
  // Empties the queue at each poll, since the substructure mask brings other events too. The
  // result is ignored here so that the cleanup runs before any assertion.
  WaitUntil([&] {
    while (xcb_generic_event_t* event = xcb_poll_for_event(wm.get())) {
      // An event sent by a client carries the top bit in its type; without the mask the comparison
      // would miss the message.
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        if (message->type == moveresize) request = *message;
      }
      std::free(event);
    }
    return request.has_value();
  });
  // These sit on the root and would outlive this connection, making later tests see a manager.
  // They go before the ASSERT because a failed one leaves the test at once.
  xcb_delete_property(wm.get(), wm.root(), check_atom);
  xcb_delete_property(wm.get(), wm.root(), wm.Atom("_NET_SUPPORTED"));
  wm.Sync();
  ASSERT_TRUE(request) << "no _NET_WM_MOVERESIZE reached the window manager";
  EXPECT_EQ(request->window, own);
  EXPECT_EQ(request->data.data32[0], 77U);
  EXPECT_EQ(request->data.data32[1], 88U);
  EXPECT_EQ(request->data.data32[2], 8U) << "a move";
  EXPECT_EQ(request->data.data32[3], 1U) << "the first button";
}

}  // namespace
}  // namespace ddz::testing
