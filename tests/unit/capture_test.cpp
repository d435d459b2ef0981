#include "recognition/capture.h"

#include <gtest/gtest.h>

#include <optional>

#include "still_picture.h"

namespace ddz {
namespace {

using platform::Bgr;
using platform::Picture;

// A picture whose pixel (x, y) has blue x, green y and red 99.
class CaptureTest : public ::testing::Test {
 protected:
  CaptureTest() {
    Picture p(40, 40, Bgr{200, 200, 200});
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        p.Set(x, y, Bgr{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 99});
      }
    }
    screen_.Show(std::move(p));
  }

  // Captures the block and gives the buffer, or nothing when the capture fails.
  std::optional<Pixels> Block(int x, int y, int w, int h) {
    return screen_.Read([&](Capture& c) -> std::optional<Pixels> {
      if (!c.CapturePixels(x, y, w, h)) return std::nullopt;
      return c.pixels();
    });
  }

  testing::StillPicture screen_;
};

TEST_F(CaptureTest, SinglePixelLandsInTheFirstThreeBytes) {
  const std::optional<Pixels> px = Block(7, 9, 1, 1);
  ASSERT_TRUE(px.has_value());
  EXPECT_EQ(px->width(), 1);
  EXPECT_EQ(px->height(), 1);
  EXPECT_EQ((*px)(1, 1), 7);   // blue
  EXPECT_EQ((*px)(2, 1), 9);   // green
  EXPECT_EQ((*px)(3, 1), 99);  // red
}

TEST_F(CaptureTest, BlocksLandRowByRow) {
  const std::optional<Pixels> px = Block(3, 10, 11, 5);
  ASSERT_TRUE(px.has_value());
  EXPECT_EQ(px->width(), 11);
  EXPECT_EQ(px->height(), 5);
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ((*px)(1, row), 3);                  // blue of the first pixel: its x
    EXPECT_EQ((*px)(44 - 2, row), 10 + row - 1);  // green of the last pixel: its y
    EXPECT_EQ(px->Blue(10, row - 1), 13);
  }
}

TEST_F(CaptureTest, ShapesBeyondTheBufferOrTheCoordinateRangeFailAndKeepTheLastBlock) {
  screen_.Read([](Capture& capture) {
    ASSERT_TRUE(capture.CapturePixels(5, 5, 1, 1));
    struct Case {
      int x, y, w, h;
    };
    for (const Case& c : {Case{0, 0, 12, 1}, Case{0, 0, 1, 17}, Case{0, 0, 0, 1}, Case{0, 0, 1, -1},
                          Case{32767, 0, 2, 1}, Case{0, 32760, 11, 16}, Case{-32769, 0, 1, 1}}) {
      EXPECT_FALSE(capture.CapturePixels(c.x, c.y, c.w, c.h)) << c.x << "," << c.y;
      EXPECT_EQ(capture.pixels().At(0, 0), (Bgr{5, 5, 99}));
    }
    EXPECT_TRUE(capture.CapturePixels(32767, -32768, 1, 1));
  });
}

TEST(IsDark, StrictlyBelow150) {
  EXPECT_EQ(kClient153.IsDark(0), 1);
  EXPECT_EQ(kClient153.IsDark(149), 1);
  EXPECT_EQ(kClient153.IsDark(150), 0);
  EXPECT_EQ(kClient153.IsDark(255), 0);
}

}  // namespace
}  // namespace ddz
