// Brackets over an area nothing has changed are served from the bands read before, without
// asking the server anything; any drawing over the area, and a move, resize or hiding of the
// game window are seen by the next bracket, and so is a window put over it or taken away where
// the screen is read (through the window's own picture, that changes nothing). Run with DAMAGE
// on and off, reading the window's own picture or the screen, and on a server without DAMAGE,
// where every bracket reads afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "x11_fixture.h"

namespace ddz::testing {
namespace {

using platform::Bgr;
using platform::Rect;

// Full channels only: exact at depths 24 and 16 alike.
constexpr Bgr kGame{0, 0, 255};
constexpr Bgr kChanged{0, 255, 0};
constexpr Bgr kCover{255, 0, 0};

constexpr int kWidth = 300;
constexpr int kHeight = 90;  // six bands of 16 rows, the last one 10 rows

struct Look {
  int x, y;  // client coordinates
  Bgr shows;
};

struct ReuseWay {
  bool damage;
  bool composite;
};

class CaptureReuseTest : public X11Test, public ::testing::WithParamInterface<ReuseWay> {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    platform::X11Options options;
    options.use_damage = GetParam().damage;
    options.use_composite = GetParam().composite;
    backend_ = platform::X11Backend::Connect("", error, options);
    ASSERT_NE(backend_, nullptr) << error;
    ASSERT_EQ(backend_->UsesDamage(), GetParam().damage && x_.HasExtension("DAMAGE"));
    ASSERT_EQ(backend_->ReadsWindowPictures(), GetParam().composite);
  }

  bool reuses() const { return backend_->UsesDamage(); }
  bool own_picture() const { return backend_->ReadsWindowPictures(); }

  Bgr ReadPixel(int x, int y) {
    std::uint8_t p[4] = {0x5A, 0x5A, 0x5A, 0x5A};
    backend_->Capture(x, y, 1, 1, p);
    return {p[0], p[1], p[2]};
  }

  // One bracket reading the top, a middle and the bottom band, then `looks`; the pixel reads it
  // made (and in place_queries_, the round trips asking where the area is).
  int Bracket(xcb_window_t game, const std::vector<Look>& looks = {}) {
    const int reads = backend_->ServerReads();
    const int queries = backend_->PlaceQueries();
    {
      platform::CaptureBracket bracket(*backend_, game);
      EXPECT_EQ(backend_->CaptureArea(), (platform::Size{kWidth, kHeight}));
      for (const int y : {5, 40, 85}) ReadPixel(3, y);
      for (const Look& look : looks) {
        EXPECT_EQ(ReadPixel(look.x, look.y), look.shows) << "at " << look.x << "," << look.y;
      }
    }
    place_queries_ = backend_->PlaceQueries() - queries;
    return backend_->ServerReads() - reads;
  }

  // A bracket over an area nothing has changed since the last: nothing asked of the server when
  // reusing; when every bracket reads afresh, the area's place and its pixels.
  void ExpectServed(int reads, const std::string& what) {
    // A live loop may rest until the screen changes only where brackets are reused.
    EXPECT_EQ(backend_->ScreenChangedSinceCapture(), !reuses()) << what;
    if (reuses()) {
      EXPECT_EQ(reads, 0) << what;
      EXPECT_EQ(place_queries_, 0) << what;
    } else {
      EXPECT_GT(reads, 0) << what;
      EXPECT_EQ(place_queries_, 1) << what;
    }
  }

  // A bracket after the game window moved reads the screen afresh at the new place. A move
  // keeps the window's own picture, though the server may report it drawn over where the move
  // uncovered or covered it (at depth 16 it does).
  void ExpectReadAfterMove(int reads, const std::string& what) {
    if (!own_picture() || !reuses()) {
      EXPECT_GT(reads, 0) << what;
    }
  }

  // The server sends the backend its events when it has finished the work at hand; a second
  // round trip of the test's own makes sure it has got there since the last change.
  void LetEventsOut() { x_.Sync(); }

  // Reads the area twice; the second bracket is served from the first when reusing.
  void ReadTwice(xcb_window_t game, const std::vector<Look>& looks) {
    EXPECT_GT(Bracket(game, looks), 0);
    ExpectServed(Bracket(game, looks), "an unchanged area");
  }

  xcb_window_t ShowGame(int x, int y) {
    return x_.CreateWindow({x, y, x + kWidth, y + kHeight}, kCaption, kGame);
  }

  // A window over `part` of the game's client area (client coordinates). Left alone by a
  // window manager, so that no frame drawn later changes the screen behind the test's back.
  void Cover(const Rect& client, const Rect& part) {
    covers_.push_back(ShowUnmanaged({client.left + part.left, client.top + part.top,
                                     client.left + part.right, client.top + part.bottom}));
  }

  // A window at `place` on the screen that no window manager frames or draws on later.
  xcb_window_t ShowUnmanaged(const Rect& place) {
    const xcb_window_t w = x_.CreateUnmappedWindow(place, "covering");
    x_.SetOverrideRedirect(w);
    x_.Paint(w, platform::Picture(place.width(), place.height(), kCover));
    x_.Map(w);
    EXPECT_TRUE(x_.WaitViewable(w));
    return w;
  }

  std::vector<xcb_window_t> covers_;
  int place_queries_ = 0;
};

TEST_P(CaptureReuseTest, AnUnchangedAreaIsServedWithoutServerReads) {
  const xcb_window_t game = ShowGame(50, 60);
  EXPECT_EQ(Bracket(game, {{0, 0, kGame}, {299, 89, kGame}}), 3);
  EXPECT_GT(place_queries_, 0);
  for (int tick = 0; tick < 5; ++tick) {
    ExpectServed(Bracket(game, {{0, 0, kGame}, {150, 45, kGame}, {299, 89, kGame}}),
                 "tick " + std::to_string(tick));
  }
  // Drawing elsewhere on the screen leaves the held bands alone.
  const xcb_window_t other = x_.CreateWindow({700, 500, 800, 600}, "elsewhere", kCover);
  x_.FillRect(other, {10, 10, 50, 50}, kChanged);
  LetEventsOut();
  ExpectServed(Bracket(game, {{150, 45, kGame}}), "after drawing elsewhere");
}

TEST_P(CaptureReuseTest, AChangeAfterAServedBracketIsSeenByTheNext) {
  struct Change {
    const char* what;
    // Sets the scene before the area is first read (may be empty).
    std::function<void(xcb_window_t game, const Rect& client)> before;
    // Changes the screen over the area; returns what must show after.
    std::function<std::vector<Look>(xcb_window_t game, const Rect& client)> change;
    // Server reads of the next bracket when reusing: the bands drawn over that it reads, and
    // the round trips they take.
    int bands_read_again;
    int round_trips;
    // Only another window changes: the game window's own picture stays as it was.
    bool screen_only = false;
  };
  const Change changes[] = {
      {"the game draws inside one band", nullptr,
       [this](xcb_window_t game, const Rect&) {
         x_.FillRect(game, {100, 36, 120, 44}, kChanged);
         return std::vector<Look>{{110, 40, kChanged}, {99, 40, kGame}, {110, 45, kGame}};
       },
       1, 1},
      {"the game draws across two bands", nullptr,
       [this](xcb_window_t game, const Rect&) {
         x_.FillRect(game, {200, 30, 201, 34}, kChanged);
         return std::vector<Look>{{200, 31, kChanged}, {200, 32, kChanged}, {200, 34, kGame}};
       },
       2, 2},
      {"the game repaints its whole area", nullptr,
       [this](xcb_window_t game, const Rect&) {
         x_.Paint(game, platform::Picture(kWidth, kHeight, kChanged));
         return std::vector<Look>{{0, 0, kChanged}, {299, 89, kChanged}};
       },
       3, 1},
      // Rows 40 to 79: the bands of rows 32 and 48 are read (the second for the first time).
      {"a window is put over the area", nullptr,
       [this](xcb_window_t, const Rect& client) {
         Cover(client, {100, 40, 160, 80});
         return std::vector<Look>{
             {130, 60, own_picture() ? kGame : kCover}, {99, 40, kGame}, {5, 5, kGame}};
       },
       2, 2, true},
      {"the window over the area is taken away",
       [this](xcb_window_t, const Rect& client) {
         Cover(client, {100, 40, 160, 80});
       },
       [this](xcb_window_t, const Rect&) {
         x_.Destroy(covers_.back());
         covers_.pop_back();
         return std::vector<Look>{{130, 60, kGame}, {130, 40, kGame}};
       },
       2, 2, true},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const xcb_window_t game = ShowGame(50, 60);
    const auto client = x_.ClientRect(game);
    ASSERT_TRUE(client);
    if (c.before) c.before(game, *client);
    ReadTwice(game, {});
    const std::vector<Look> after = c.change(game, *client);
    LetEventsOut();
    if (c.screen_only && own_picture()) {
      // The server may report the rows the other window crossed as drawn: read again, they
      // still show the game.
      Bracket(game, after);
      ExpectServed(Bracket(game, after), "the bracket after another window changed");
      for (const xcb_window_t w : covers_) x_.Destroy(w);
      covers_.clear();
      x_.Destroy(game);
      continue;
    }
    EXPECT_TRUE(backend_->ScreenChangedSinceCapture());
    const int trips = backend_->PixelRoundTrips();
    const int reads = Bracket(game, after);
    EXPECT_GT(reads, 0);
    if (reuses()) {
      EXPECT_EQ(reads, c.bands_read_again) << "only the bands drawn over are read";
      EXPECT_EQ(place_queries_, 0) << "the game window stayed in place";
      // The bands the last bracket looked at come in one round trip with the first needed.
      EXPECT_EQ(backend_->PixelRoundTrips() - trips, c.round_trips);
    }
    ExpectServed(Bracket(game, after), "the bracket after the change");
    for (const xcb_window_t w : covers_) x_.Destroy(w);
    covers_.clear();
    x_.Destroy(game);
  }
}

TEST_P(CaptureReuseTest, AMovedWindowIsReadAtItsNewPlaceAndWatchedThere) {
  const xcb_window_t game = ShowGame(50, 60);
  ReadTwice(game, {{5, 5, kGame}});
  // Moves the window's outer corner to (x, y); its client area then, or nothing.
  const auto move = [&](int x, int y) -> std::optional<Rect> {
    backend_->MoveAndKeepOnTop(game, x, y);
    if (!WaitUntil([&] {
          const auto r = backend_->WindowRect(game);
          return r && r->left == x && r->top == y;
        })) {
      return std::nullopt;
    }
    return x_.ClientRect(game);
  };
  // Far enough that the old and the new place do not meet.
  const int queries_before_move = backend_->PlaceQueries();
  ASSERT_TRUE(move(700, 480));
  LetEventsOut();
  EXPECT_TRUE(backend_->ScreenChangedSinceCapture());
  ExpectReadAfterMove(Bracket(game, {{5, 5, kGame}}), "moved");
  // Asked again since the move, by the bracket or by the window's rectangle asked meanwhile.
  EXPECT_GT(backend_->PlaceQueries(), queries_before_move);
  ExpectServed(Bracket(game, {{5, 5, kGame}}), "held at the new place");
  x_.FillRect(game, {100, 36, 120, 44}, kChanged);
  LetEventsOut();
  EXPECT_GT(Bracket(game, {{110, 40, kChanged}}), 0);

  // Partly off the screen, far enough in for part of the client area to show below a window
  // manager's title bar: what lies off the screen reads white, or the window's own pixels.
  const platform::Size screen = x_.screen_size();
  const std::optional<Rect> client = move(screen.width - 100, screen.height - 60);
  ASSERT_TRUE(client);
  LetEventsOut();
  const int on_screen_w = screen.width - client->left;
  const int on_screen_h = screen.height - client->top;
  ASSERT_GT(on_screen_h, 1);
  ASSERT_LT(on_screen_h, kHeight);
  const Bgr off_screen = own_picture() ? kGame : platform::kWhite;
  const std::vector<Look> looks = {{on_screen_w - 1, on_screen_h - 1, kGame},
                                   {on_screen_w, 0, off_screen},
                                   {0, on_screen_h, off_screen}};
  ExpectReadAfterMove(Bracket(game, looks), "partly off the screen");
  ExpectServed(Bracket(game, looks), "held partly off the screen");
  x_.FillRect(game, {0, on_screen_h - 2, 10, on_screen_h}, kChanged);
  LetEventsOut();
  EXPECT_GT(Bracket(game, {{5, on_screen_h - 1, kChanged}, {on_screen_w, 0, off_screen}}), 0);
}

// A frame of the test's own making, left alone by any window manager, with the game window inside
// it at (10, 10): moving the frame moves the client area without the game window being told.
TEST_P(CaptureReuseTest, AWindowInsideAFrameIsFollowedWhenTheFrameMoves) {
  xcb_connection_t* c = x_.get();
  const auto make = [&](xcb_window_t parent, Rect r, Bgr fill, bool override_redirect) {
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {x_.PixelValue(fill), override_redirect ? 1U : 0U};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent, static_cast<std::int16_t>(r.left),
                      static_cast<std::int16_t>(r.top), static_cast<std::uint16_t>(r.width()),
                      static_cast<std::uint16_t>(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, w);
    return w;
  };
  const xcb_window_t frame = make(x_.root(), {50, 60, 370, 170}, kCover, true);
  const xcb_window_t game = make(frame, {10, 10, 10 + kWidth, 10 + kHeight}, kGame, false);
  ASSERT_TRUE(x_.WaitViewable(game));
  ReadTwice(game, {{5, 5, kGame}, {299, 89, kGame}});

  const std::uint32_t place[] = {600, 400};
  xcb_configure_window(c, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
  x_.Sync();
  LetEventsOut();
  ExpectReadAfterMove(Bracket(game, {{5, 5, kGame}, {299, 89, kGame}}), "in a moved frame");
  EXPECT_GT(place_queries_, 0) << "the frame's move is heard of";
  ExpectServed(Bracket(game, {{5, 5, kGame}}), "held at the new place");
  x_.FillRect(game, {100, 36, 120, 44}, kChanged);
  LetEventsOut();
  EXPECT_GT(Bracket(game, {{110, 40, kChanged}}), 0);
  xcb_destroy_window(c, frame);
  x_.Sync();
}

TEST_P(CaptureReuseTest, AResizedWindowIsReadAtItsNewSize) {
  const xcb_window_t game = ShowGame(50, 60);
  ReadTwice(game, {{5, 5, kGame}});
  const std::uint32_t size[] = {kWidth + 40, kHeight + 30};
  xcb_configure_window(x_.get(), game, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
  ASSERT_TRUE(WaitUntil([&] {
    const auto r = x_.ClientRect(game);
    return r && r->width() == kWidth + 40 && r->height() == kHeight + 30;
  }));
  LetEventsOut();
  platform::CaptureBracket bracket(*backend_, game);
  EXPECT_EQ(backend_->CaptureArea(), (platform::Size{kWidth + 40, kHeight + 30}));
  EXPECT_EQ(ReadPixel(kWidth + 39, kHeight + 29), kGame) << "the corner grown last";
}

TEST_P(CaptureReuseTest, AWindowHiddenAndShownAgainInPlaceIsReadAfresh) {
  const xcb_window_t game = ShowGame(50, 60);
  ReadTwice(game, {{5, 5, kGame}});
  xcb_unmap_window(x_.get(), game);
  x_.Sync();
  ASSERT_TRUE(WaitUntil([&] {
    platform::CaptureBracket bracket(*backend_, game);
    return backend_->CaptureArea() == platform::Size{};
  }));
  x_.Paint(game, platform::Picture(kWidth, kHeight, kChanged));
  x_.Map(game);
  ASSERT_TRUE(x_.WaitViewable(game));
  LetEventsOut();
  EXPECT_GT(Bracket(game, {{5, 5, kChanged}, {299, 89, kChanged}}), 0);
}

// The wait for a change returns once something draws over the area, and only then while
// brackets are reused; drawing elsewhere does not end it.
TEST_P(CaptureReuseTest, TheWaitForAChangeEndsWhenTheAreaIsDrawnOver) {
  const xcb_window_t game = ShowGame(50, 60);
  ReadTwice(game, {});
  if (!reuses()) {
    backend_->WaitForScreenChange(60000);  // returns at once: every bracket may differ
    EXPECT_TRUE(backend_->ScreenChangedSinceCapture());
    return;
  }
  const xcb_window_t other = x_.CreateWindow({700, 500, 800, 600}, "elsewhere", kCover);
  x_.FillRect(other, {10, 10, 50, 50}, kChanged);
  LetEventsOut();
  backend_->WaitForScreenChange(30);
  EXPECT_FALSE(backend_->ScreenChangedSinceCapture());
  x_.FillRect(game, {100, 36, 120, 44}, kChanged);
  LetEventsOut();
  backend_->WaitForScreenChange(60000);
  EXPECT_TRUE(backend_->ScreenChangedSinceCapture());
  EXPECT_EQ(Bracket(game, {{110, 40, kChanged}}), 1);
  EXPECT_FALSE(backend_->ScreenChangedSinceCapture());
}

// Without a game window the whole screen is read, and its bands are kept the same way.
TEST_P(CaptureReuseTest, TheWholeScreenIsServedAgainWhereNothingDrewOverIt) {
  const xcb_window_t other = ShowUnmanaged({100, 100, 200, 200});
  const auto read_screen = [&](int x, int y) {
    const int reads = backend_->ServerReads();
    platform::CaptureBracket bracket(*backend_, platform::kNoWindow);
    EXPECT_EQ(backend_->CaptureArea(), x_.screen_size());
    ReadPixel(x, y);
    return backend_->ServerReads() - reads;
  };
  EXPECT_EQ(read_screen(150, 150), 1);
  // A window manager may still be taking down the frames of earlier tests' windows over these
  // rows on a busy machine: the band is read again until it has stayed as read.
  if (reuses()) {
    ASSERT_TRUE(WaitUntil([&] {
      LetEventsOut();
      if (!backend_->ScreenChangedSinceCapture()) return true;
      read_screen(150, 150);
      return false;
    }));
  }
  LetEventsOut();
  EXPECT_EQ(read_screen(150, 150), reuses() ? 0 : 1);
  EXPECT_EQ(backend_->ScreenChangedSinceCapture(), !reuses());
  // Drawing in rows no bracket looked at (as the counter's banner does) is no change.
  const xcb_window_t below = ShowUnmanaged({100, 600, 200, 700});
  LetEventsOut();
  x_.FillRect(below, {10, 10, 50, 50}, kChanged);
  LetEventsOut();
  EXPECT_EQ(backend_->ScreenChangedSinceCapture(), !reuses());
  EXPECT_EQ(read_screen(150, 150), reuses() ? 0 : 1);
  x_.FillRect(other, {10, 10, 50, 50}, kChanged);
  LetEventsOut();
  EXPECT_TRUE(backend_->ScreenChangedSinceCapture());
  EXPECT_EQ(read_screen(150, 150), 1);
}

INSTANTIATE_TEST_SUITE_P(DamageOnAndOff, CaptureReuseTest,
                         ::testing::Values(ReuseWay{true, true}, ReuseWay{false, true},
                                           ReuseWay{true, false}, ReuseWay{false, false}),
                         [](const ::testing::TestParamInfo<ReuseWay>& param) {
                           return std::string(param.param.damage ? "Damage" : "EveryTick") +
                                  (param.param.composite ? "OwnPicture" : "Screen");
                         });

}  // namespace
}  // namespace ddz::testing
