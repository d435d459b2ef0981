// Reading the game window's client area: exact pixels at depth 24, the nearest 16-bit colours at
// depth 16, white outside it, and a window that goes mid-tick. Through the window's own picture
// (Composite) a covered window or one partly off the screen reads its own pixels; read from the
// screen, it reads what covers it, and white off the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/picture/picture.h"
#include "x11_fixture.h"

namespace ddz::testing {
namespace {

using platform::Bgr;
using platform::kWhite;
using platform::Picture;

// Every pixel a different colour, so that a block read from the wrong place shows.
Picture Pattern(int width, int height) {
  // The sum is done in int: at x 299, y 89, the far corner of the 300 by 90 picture, it is
  // 11,688,662, well within range. The unsigned product then wraps modulo 2^32, which is defined.
  // Its low byte is left out of the colour, since it depends on nothing but the low byte of the
  // sum.
  Picture p(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned v = static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761U;
      p.Set(x, y,
            Bgr{static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
                static_cast<std::uint8_t>(v >> 24)});
    }
  }
  // Pure black and white stay exact at every depth; the card reader relies on them.
  p.Set(0, 0, platform::kBlack);
  p.Set(1, 0, kWhite);
  return p;
}

// In client coordinates, or in screen coordinates when no window is bracketed. The corner may be
// negative or past the far edge; w and h must be positive.
struct Block {
  int x, y, w, h;
};

// The two switches are independent: shm picks how the pixels travel, composite picks whether they
// come from the window's own picture or from the screen.
struct ReadWay {
  bool shm;
  bool composite;
};

// Each case runs once per ReadWay. Expectations that differ between the window's picture and the
// screen branch on own_picture(); the transport must make no difference to the pixels.
class CaptureTest : public X11Test, public ::testing::WithParamInterface<ReadWay> {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the set-up would go on without a display.
    if (HasFatalFailure()) return;
    std::string error;
    platform::X11Options options;
    options.use_shm = GetParam().shm;
    options.use_composite = GetParam().composite;
    // Replaces the backend the base class connected with default options; the assignment destroys
    // that one.
    backend_ = platform::X11Backend::Connect("", error, options);
    ASSERT_NE(backend_, nullptr) << error;
    if (GetParam().shm) {
      ASSERT_TRUE(backend_->UsesSharedMemory()) << "Xvfb offers MIT-SHM";
    }
    // Compared both ways, so that a backend falling back to the other source fails here instead of
    // running a case under the wrong name.
    ASSERT_EQ(backend_->ReadsWindowPictures(), GetParam().composite) << "Xvfb offers Composite";
  }

  bool own_picture() const { return GetParam().composite; }

  std::vector<Bgr> Read(Block b) {
    // Four bytes a pixel, rows packed without padding. The 0x5A fill makes a pixel Capture never
    // wrote read as (90, 90, 90), which passes for neither black nor white.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(b.w * b.h * 4), 0x5A);
    backend_->Capture(b.x, b.y, b.w, b.h, bytes.data());
    std::vector<Bgr> out;
    // The fourth byte of each pixel is skipped, so no test depends on what Capture puts there.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      out.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    }
    return out;
  }
  Bgr ReadPixel(int x, int y) { return Read({x, y, 1, 1})[0]; }

  // What the screen can show of `c`: exact at depth 24; at depth 16 within one step of five or
  // six bits per channel.
  void ExpectShows(Bgr read, Bgr c, const std::string& where) {
    // Five bits keep steps of 8 and six bits steps of 4: a blue of 50 is stored as 6, which stands
    // for 48 to 55. Hence 8 for blue and red, 4 for green, and no tolerance from depth 24 up.
    const int step = x_.depth() >= 24 ? 0 : 8;
    EXPECT_LE(std::abs(read.b - c.b), step) << where;
    EXPECT_LE(std::abs(read.g - c.g), x_.depth() >= 24 ? 0 : 4) << where;
    EXPECT_LE(std::abs(read.r - c.r), step) << where;
  }
  // Opens a game window showing `picture` with its client area at (x, y).
  xcb_window_t ShowGame(const Picture& picture, int x, int y) {
    // The rectangle is given by its edges, so the client area is exactly the picture's size and
    // the painted background shows once, not tiled. A window manager's frame may shift the client
    // area from (x, y); tests that need the real place ask ClientRect.
    const xcb_window_t w =
        x_.CreateWindow({x, y, x + picture.width(), y + picture.height()}, kCaption);
    x_.Paint(w, picture);
    return w;
  }
};

TEST_P(CaptureTest, PaintedPixelsReadBack) {
  const Picture picture = Pattern(300, 90);
  const xcb_window_t game = ShowGame(picture, 50, 60);
  platform::CaptureBracket bracket(*backend_, game);
  EXPECT_EQ(backend_->CaptureArea(), (platform::Size{300, 90}));
  // Single pixels, glyph-sized blocks, blocks across band edges, a whole row and a whole column.
  for (const Block b :
       {Block{0, 0, 1, 1}, Block{1, 0, 1, 1}, Block{299, 89, 1, 1}, Block{40, 10, 11, 16},
        Block{120, 13, 11, 5}, Block{7, 30, 11, 16}, Block{0, 47, 300, 1}, Block{213, 0, 1, 90}}) {
    // Rows follow each other, so pixel (i, j) of the block is at j * w + i: in the 11 wide block
    // at (40, 10), index 25 is i 3, j 2, client pixel (43, 12).
    const std::vector<Bgr> read = Read(b);
    for (int j = 0; j < b.h; ++j) {
      for (int i = 0; i < b.w; ++i) {
        ExpectShows(read[static_cast<std::size_t>(j * b.w + i)], picture.At(b.x + i, b.y + j),
                    "pixel " + std::to_string(b.x + i) + "," + std::to_string(b.y + j));
      }
    }
  }
  // Compared exactly, where ExpectShows would let depth 16 be a few steps off.
  EXPECT_EQ(ReadPixel(0, 0), platform::kBlack);
  EXPECT_EQ(ReadPixel(1, 0), kWhite);
}

TEST_P(CaptureTest, OutsideTheClientAreaReadsWhite) {
  const Picture picture(100, 40, Bgr{10, 20, 30});
  const xcb_window_t game = ShowGame(picture, 200, 200);
  platform::CaptureBracket bracket(*backend_, game);
  // Columns -2 and -1 lie left of the client area and rows 40 and 41 below its 40 rows, which
  // leaves the block's upper right quarter inside.
  const std::vector<Bgr> straddling = Read({-2, 38, 4, 4});  // corner at (-2, 38)
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      const bool inside = i >= 2 && j < 2;
      ExpectShows(straddling[static_cast<std::size_t>(j * 4 + i)],
                  inside ? Bgr{10, 20, 30} : kWhite, std::to_string(i) + "," + std::to_string(j));
    }
  }
  EXPECT_EQ(ReadPixel(100, 0), kWhite);
  EXPECT_EQ(ReadPixel(0, -1), kWhite);
  // The ends of the signed 16-bit range X has for coordinates; with the window's own y added,
  // 32767 no longer fits in it.
  EXPECT_EQ(ReadPixel(-32768, 32767), kWhite);
}

TEST_P(CaptureTest, TheOffScreenPartOfTheWindowReadsItsOwnPixelsOrWhite) {
  const platform::Size screen = x_.screen_size();
  const Picture picture(120, 100, Bgr{200, 100, 50});
  const xcb_window_t game = ShowGame(picture, 0, 0);
  // Far enough in for part of the client area to show below a window manager's title bar.
  backend_->MoveAndKeepOnTop(game, screen.width - 60, screen.height - 60);
  // The move may be carried out later by a window manager, and it places the outer corner. The
  // client rectangle is therefore asked for only once the corner has arrived.
  ASSERT_TRUE(WaitUntil([&] {
    const auto r = backend_->WindowRect(game);
    return r && r->left == screen.width - 60 && r->top == screen.height - 60;
  }));
  const auto client = x_.ClientRect(game);
  ASSERT_TRUE(client);
  platform::CaptureBracket bracket(*backend_, game);
  // How many client columns are on the screen. Without a frame that is 60 of 120, so x 59 is the
  // last visible column and x 60 the first beyond the edge.
  const int on_screen_w = screen.width - client->left;
  const int on_screen_h = screen.height - client->top;
  ASSERT_GT(on_screen_w, 0);
  ASSERT_GT(on_screen_h, 0);
  ExpectShows(ReadPixel(on_screen_w - 1, on_screen_h - 1), Bgr{200, 100, 50}, "last on screen");
  if (own_picture()) {
    ExpectShows(ReadPixel(on_screen_w, 0), Bgr{200, 100, 50}, "right of the screen");
    ExpectShows(ReadPixel(0, on_screen_h), Bgr{200, 100, 50}, "below the screen");
    EXPECT_EQ(backend_->CaptureProblem(), platform::ReadProblem::kNone);
  } else {
    EXPECT_EQ(ReadPixel(on_screen_w, 0), kWhite);
    EXPECT_EQ(ReadPixel(0, on_screen_h), kWhite);
    EXPECT_EQ(backend_->CaptureProblem(), platform::ReadProblem::kOffScreen);
  }
}

TEST_P(CaptureTest, ACoveredWindowReadsItsOwnPixelsOrWhatCoversIt) {
  const Picture picture(200, 100, Bgr{0, 0, 255});
  const xcb_window_t game = ShowGame(picture, 300, 300);
  const auto client = x_.ClientRect(game);
  ASSERT_TRUE(client);
  // A window over the right half of the client area.
  x_.CreateWindow({client->left + 100, client->top - 50, client->left + 400, client->top + 300},
                  "covering", Bgr{0, 255, 0});
  platform::CaptureBracket bracket(*backend_, game);
  ExpectShows(ReadPixel(50, 50), Bgr{0, 0, 255}, "uncovered");
  // The cover starts at client x 100, so the probes at 50 and 150 each lie 50 pixels from its
  // edge, which leaves room for a frame around it.
  ExpectShows(ReadPixel(150, 50), own_picture() ? Bgr{0, 0, 255} : Bgr{0, 255, 0}, "covered");
  // Being covered is not reported as a problem, even when the screen is read and the cover's
  // pixels come back.
  EXPECT_EQ(backend_->CaptureProblem(), platform::ReadProblem::kNone);
}

TEST_P(CaptureTest, AWindowGoneMidTickReadsWhiteAndTheNextTickReadsNothing) {
  const Picture picture(200, 100, Bgr{40, 50, 60});
  const xcb_window_t game = ShowGame(picture, 10, 10);
  {
    platform::CaptureBracket bracket(*backend_, game);
    ExpectShows(ReadPixel(5, 5), Bgr{40, 50, 60}, "before");
    x_.Destroy(game);
    // Row 90 is far from row 5, so the band fetched before the window went cannot answer this
    // read.
    EXPECT_EQ(ReadPixel(5, 90), kWhite) << "a band read after the window went";
  }
  // The server's errors about the destroyed window must not be taken for a lost connection.
  EXPECT_TRUE(backend_->Connected());
  platform::CaptureBracket bracket(*backend_, game);
  EXPECT_EQ(backend_->CaptureArea(), (platform::Size{}));
  EXPECT_EQ(ReadPixel(5, 5), kWhite);
  EXPECT_EQ(backend_->CaptureProblem(), platform::ReadProblem::kGone);
}

TEST_P(CaptureTest, AnUnmappedWindowReadsNothing) {
  const xcb_window_t hidden = x_.CreateUnmappedWindow({10, 10, 110, 110}, kCaption);
  // The window exists with a size of 100 by 100 but was never mapped, so the reason is kNotShown,
  // not kGone.
  platform::CaptureBracket bracket(*backend_, hidden);
  EXPECT_EQ(backend_->CaptureArea(), (platform::Size{}));
  EXPECT_EQ(ReadPixel(5, 5), kWhite);
  EXPECT_EQ(backend_->CaptureProblem(), platform::ReadProblem::kNotShown);
}

TEST_P(CaptureTest, WithoutAWindowTheWholeScreenIsRead) {
  const Picture picture(40, 30, Bgr{90, 80, 70});
  const xcb_window_t w = ShowGame(picture, 0, 0);
  const auto client = x_.ClientRect(w);
  ASSERT_TRUE(client);
  platform::CaptureBracket bracket(*backend_, platform::kNoWindow);
  const platform::Size screen = x_.screen_size();
  EXPECT_EQ(backend_->CaptureArea(), screen);
  // With no window bracketed, coordinates count from the screen's corner, so the client's origin
  // is added.
  ExpectShows(ReadPixel(client->left + 3, client->top + 4), Bgr{90, 80, 70}, "the window");
  EXPECT_EQ(ReadPixel(screen.width, 0), kWhite);
}

TEST_P(CaptureTest, ATickReadsEachBandOnceAndTheNextTickReadsAfresh) {
  const xcb_window_t game = ShowGame(Picture(1000, 620, Bgr{1, 2, 3}), 0, 0);
  {
    platform::CaptureBracket bracket(*backend_, game);
    const int before = backend_->ServerReads();
    // The first probe fetches the band and the other 180 must be answered from it.
    for (int x = 500; x <= 680; ++x) ReadPixel(x, 300);
    EXPECT_EQ(backend_->ServerReads() - before, 1) << "181 probes on one row";
    for (int y = 301; y < 320; ++y) ReadPixel(600, y);
    // Counts from the same start, so the 19 further rows may cost two more reads at most.
    EXPECT_LE(backend_->ServerReads() - before, 3) << "a column down to the next bands";
  }
  // Painted between two brackets: the second must drop the bands the first one kept, or the old
  // colour would come back.
  x_.Paint(game, Picture(1000, 620, Bgr{7, 8, 9}));
  platform::CaptureBracket bracket(*backend_, game);
  ExpectShows(ReadPixel(600, 300), Bgr{7, 8, 9}, "a tick after the window changed");
}

INSTANTIATE_TEST_SUITE_P(SharedMemoryAndReplies, CaptureTest,
                         ::testing::Values(ReadWay{true, true}, ReadWay{false, true},
                                           ReadWay{true, false}, ReadWay{false, false}),
                         [](const ::testing::TestParamInfo<ReadWay>& param) {
                           // GoogleTest needs a distinct name of letters, digits or underscores
                           // for each value; {false, true} becomes ReplyOwnPicture.
                           return std::string(param.param.shm ? "SharedMemory" : "Reply") +
                                  (param.param.composite ? "OwnPicture" : "Screen");
                         });

}  // namespace
}  // namespace ddz::testing
