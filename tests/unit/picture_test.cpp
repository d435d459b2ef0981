/*
 * Checks the layers that stand in for a real screen: pictures in memory, PNG files, a timeline of
 * pictures, and a window backend that shows what the timeline holds at a given time. The PNG tests
 * write under fixed names in DDZ_TEST_TMP and go through those files. In the backend tests the
 * test supplies the clock, so what a capture returns follows from the time, the window and the
 * bracket it sets up.
 */
#include "platform/picture/picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "crafted_png.h"
#include "platform/picture/picture_backend.h"
#include "platform/picture/timeline.h"
#include "platform/png/png_file.h"
#include "recognition/client_layout.h"

namespace ddz::platform {
namespace {

// Presets the buffer to 7, which no expected block contains, so a byte CopyBlock leaves alone
// shows up in the comparison. The buffer takes four bytes a pixel: blue, green, red and one more.
std::vector<std::uint8_t> Block(const Picture& p, int x, int y, int w, int h) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h * 4), 7);
  p.CopyBlock(x, y, w, h, out.data());
  return out;
}

TEST(Picture, BlocksPartlyOutsideReadWhiteThere) {
  Picture p(3, 2, Bgr{1, 2, 3});
  p.Set(2, 1, Bgr{10, 20, 30});
  // A 3 x 2 block whose top-left is (1, 0): columns 1, 2 inside, column 3 outside.
  const auto b = Block(p, 1, 0, 3, 2);
  // The fourth byte of a pixel is 0 inside the picture and 255 outside it.
  const std::vector<std::uint8_t> expected = {
      1, 2, 3, 0, 1,  2,  3,  0, 255, 255, 255, 255,  // row 0
      1, 2, 3, 0, 10, 20, 30, 0, 255, 255, 255, 255,  // row 1
  };
  EXPECT_EQ(b, expected);
}

TEST(Picture, FarOutsideAndDegeneratePicturesReadWhite) {
  struct Case {
    Picture picture;
    int x, y;
  };
  // Each 2 x 2 block misses its picture entirely. With x = -2 it covers columns -2 and -1, ending
  // one short of the only pixel; a default picture or one with a negative width has no pixel to
  // hit.
  const Case cases[] = {
      {Picture(1, 1, kBlack), 1, 0},          {Picture(1, 1, kBlack), -2, 0},
      {Picture(1, 1, kBlack), 0, 1},          {Picture(), 0, 0},
      {Picture(5, 5, kBlack), -40000, 40000}, {Picture(-3, 4, kBlack), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Block(c.picture, c.x, c.y, 2, 2), std::vector<std::uint8_t>(16, 255))
        << c.x << "," << c.y;
  }
  EXPECT_EQ(Picture(1, 1, kBlack).At(0, 0), kBlack);
}

TEST(Png, SavedPictureLoadsBackEqual) {
  Picture p(4, 3, Bgr{9, 99, 199});
  p.Set(3, 2, Bgr{255, 0, 17});
  const std::string path = std::string(DDZ_TEST_TMP) + "/roundtrip.png";
  ASSERT_TRUE(SavePng(path, p));
  std::string error;
  const auto loaded = LoadPng(path, &error);
  ASSERT_TRUE(loaded.has_value()) << error;
  EXPECT_EQ(*loaded, p);
}

TEST(Png, FastEncodingLoadsBackEqual) {
  // Every pixel different from its neighbours, so that no row compresses to a run.
  Picture p(300, 200);
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      p.Set(x, y,
            Bgr{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 13),
                static_cast<std::uint8_t>(x ^ y)});
    }
  }
  std::string error;
  const std::vector<std::uint8_t> png = EncodePngFast(p, &error);
  ASSERT_FALSE(png.empty()) << error;
  const std::string path = std::string(DDZ_TEST_TMP) + "/fast.png";
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // LoadPng opens the path.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  const auto loaded = LoadPng(path, &error);
  ASSERT_TRUE(loaded.has_value()) << error;
  EXPECT_EQ(*loaded, p);
  EXPECT_TRUE(EncodePngFast(Picture(), &error).empty());
}

TEST(Png, UnreadableFilesGiveAReasonNotAPicture) {
  const std::string junk = std::string(DDZ_TEST_TMP) + "/junk.png";
  std::ofstream(junk) << "not a png at all";
  for (const std::string& path : {junk, std::string(DDZ_TEST_TMP) + "/missing.png"}) {
    std::string error;
    EXPECT_FALSE(LoadPng(path, &error).has_value());
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

// The most memory this process has held at once so far, in kB (VmHWM); nothing without /proc.
std::optional<long> PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // Searching back from position 0 makes rfind a starts-with test. The six characters of the
    // label are cut off; stol then skips the blanks and stops before the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return std::nullopt;
}

TEST(Png, HugeDeclaredSizesAreRefusedWithoutTakingTheirMemory) {
  struct Case {
    std::uint32_t width, height;
  };
  // The last two cases each break one limit alone: 16385 x 16 is just 262,160 pixels but too wide,
  // while 4097 x 4096 has modest sides and 4,096 pixels more than the 4096 x 4096 that the next
  // test accepts.
  const Case cases[] = {
      {20000, 20000},  {100000, 100000}, {2147483647, 1}, {1, 2147483647},
      {0xFFFFFFFF, 1}, {16385, 16},      {4097, 4096},  // one side or the pixel count just past
  };
  const std::optional<long> peak_before = PeakResidentKb();
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
    const std::string path = std::string(DDZ_TEST_TMP) + "/declares_" + std::to_string(c.width) +
                             "x" + std::to_string(c.height) + ".png";
    ASSERT_TRUE(testing::WritePngDeclaring(path, c.width, c.height));
    std::string error;
    EXPECT_FALSE(LoadPng(path, &error).has_value()) << size;
    EXPECT_EQ(error.rfind(path + ": declares " + size + " pixels, past the largest picture", 0), 0U)
        << error;
    std::string header_error;
    EXPECT_FALSE(PngSize(path, &header_error).has_value()) << size;
    EXPECT_EQ(header_error, error);
  }
  const std::optional<long> peak_after = PeakResidentKb();
  // The refusals above are checked on every system; only the memory comparison needs the peak.
  if (!peak_before || !peak_after) GTEST_SKIP() << "no /proc/self/status to read the peak from";
  // The peak does not fall when memory is freed, so a buffer taken and dropped would still count.
  // 20000 x 20000 pixels at four bytes each would be about 1.6 GB, against the 64 MB allowed here.
  EXPECT_LT(*peak_after - *peak_before, 64 * 1024) << "kB more at the peak";
}

TEST(Png, SizesWithinTheBoundsAreRead) {
  // The crafted file is sound where its data covers the picture: one row of 64 black pixels.
  const std::string small = std::string(DDZ_TEST_TMP) + "/declares_64x1.png";
  ASSERT_TRUE(testing::WritePngDeclaring(small, 64, 1));
  std::string error;
  const auto picture = LoadPng(small, &error);
  ASSERT_TRUE(picture.has_value()) << error;
  EXPECT_EQ(*picture, Picture(64, 1, kBlack));
  // At the bounds, the header is accepted.
  for (const Size size : {Size{kMaxPngSide, 1024}, Size{4096, 4096}, Size{1024, kMaxPngSide}}) {
    const std::string path = std::string(DDZ_TEST_TMP) + "/at_bound.png";
    ASSERT_TRUE(testing::WritePngDeclaring(path, static_cast<std::uint32_t>(size.width),
                                           static_cast<std::uint32_t>(size.height)));
    EXPECT_EQ(PngSize(path, &error), std::optional<Size>(size)) << error;
  }
}

TEST(Timeline, LatestPictureAtOrBeforeTheTime) {
  Timeline t;
  EXPECT_EQ(t.At(0), nullptr);
  t.Show(100, Picture(1, 1, Bgr{1, 1, 1}));
  t.Show(250, Picture(1, 1, Bgr{2, 2, 2}));
  // An entry holds from its own millisecond up to the one before the next entry, and the last has
  // no end. Before the first there is no picture, so a caller gets null.
  EXPECT_EQ(t.At(99), nullptr);
  EXPECT_EQ(t.At(100)->At(0, 0), (Bgr{1, 1, 1}));
  EXPECT_EQ(t.At(249)->At(0, 0), (Bgr{1, 1, 1}));
  EXPECT_EQ(t.At(250)->At(0, 0), (Bgr{2, 2, 2}));
  EXPECT_EQ(t.At(1000000)->At(0, 0), (Bgr{2, 2, 2}));
}

TEST(PictureBackend, FindsTheWindowByItsExactCaptionOnly) {
  PictureBackend backend([] { return 0; });
  const std::string caption = kClient153.caption;
  EXPECT_EQ(backend.FindTopLevelWindow(caption), kNoWindow);
  backend.ShowGameWindow(caption, {10, 20, 810, 620});
  const WindowHandle w = backend.FindTopLevelWindow(caption);
  EXPECT_NE(w, kNoWindow);
  EXPECT_EQ(backend.FindTopLevelWindow("斗地主1.5"), kNoWindow);
  EXPECT_EQ(backend.FindTopLevelWindow(caption + " "), kNoWindow);
  // A move keeps the size: 810 - 10 = 800 wide and 620 - 20 = 600 high give right 975 and bottom
  // 608.
  backend.MoveAndKeepOnTop(w, 175, 8);
  EXPECT_EQ(backend.WindowRect(w), (Rect{175, 8, 975, 608}));
  backend.CloseGameWindow();
  EXPECT_EQ(backend.FindTopLevelWindow(caption), kNoWindow);
  // The old handle outlives the window and must give nothing rather than the last rectangle.
  EXPECT_EQ(backend.WindowRect(w), std::nullopt);
}

TEST(PictureBackend, CapturesWhatTheTimelineShowsAtTheTime) {
  std::int64_t now = 0;
  PictureBackend backend([&now] { return now; });
  backend.ShowGameWindow("g", {0, 0, 800, 600});
  const WindowHandle w = backend.FindTopLevelWindow("g");
  backend.timeline().Show(100, Picture(2, 2, Bgr{5, 6, 7}));
  std::uint8_t px[4] = {};
  // Opens a bracket for one capture. The colour is copied out before the bracket closes, and each
  // call closes its own.
  const auto read = [&](WindowHandle window, int x, int y) {
    CaptureBracket bracket(backend, window);
    backend.Capture(x, y, 1, 1, px);
    return Bgr{px[0], px[1], px[2]};
  };
  EXPECT_EQ(read(w, 0, 0), kBlack) << "before the first picture the window is black";
  now = 100;
  EXPECT_EQ(read(w, 1, 1), (Bgr{5, 6, 7}));
  // Column 2 is inside the window but past the 2 x 2 picture.
  EXPECT_EQ(read(w, 2, 0), kWhite);
  EXPECT_EQ(read(kNoWindow, 1, 1), kWhite) << "the desktop is not the game window";
  backend.CloseGameWindow();
  EXPECT_EQ(read(w, 1, 1), kWhite) << "a window that has gone shows nothing";
  EXPECT_FALSE(backend.capturing());
}

}  // namespace
}  // namespace ddz::platform
