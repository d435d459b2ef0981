/*
 * Exercises a bitmap of four bytes per pixel that can be reached in two ways: as memory through
 * bits() and as a GDI drawing target through dc(). The tests cross from one to the other, reading
 * in memory what GDI drew and letting BitBlt copy what was written in memory. Flush comes between
 * drawing and reading, because GDI may batch its calls.
 */
#include "win32/dib_surface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ddz::win32 {
namespace {

// The four bytes of pixel (x, y) as the surface keeps them.
std::uint32_t PixelAt(const DibSurface& surface, int x, int y) {
  std::uint32_t pixel = 0;
  // Rows follow each other without padding. In a surface 3 wide, pixel (2, 1) starts at byte (1 *
  // 3 + 2) * 4 = 20.
  const std::size_t at = (static_cast<std::size_t>(y) * surface.size().width + x) * 4;
  std::memcpy(&pixel, surface.bits() + at, 4);
  return pixel;
}

TEST(DibSurface, RefusesAnEmptySize) {
  DibSurface surface;
  for (const Size size : {Size{0, 4}, Size{4, 0}, Size{-1, 4}}) {
    EXPECT_FALSE(surface.Resize(size)) << size.width << " x " << size.height;
    EXPECT_EQ(surface.bits(), nullptr);
    EXPECT_EQ(surface.size(), Size{});
  }
}

TEST(DibSurface, KeepsItsPixelsAtTheSameSizeAndTakesANewOne) {
  DibSurface surface;
  ASSERT_TRUE(surface.Resize({3, 2}));
  const std::uint8_t* first = surface.bits();
  surface.bits()[0] = 42;
  ASSERT_TRUE(surface.Resize({3, 2}));
  // The same pointer shows that the bitmap was not made anew, so a pointer taken earlier still
  // holds.
  EXPECT_EQ(surface.bits(), first);
  EXPECT_EQ(surface.bits()[0], 42);
  ASSERT_TRUE(surface.Resize({5, 7}));
  EXPECT_EQ(surface.size(), (Size{5, 7}));
}

// What GDI draws lands as blue, green, red bytes, the top row first: the order the backend reads
// and the host writes.
TEST(DibSurface, DrawingLandsTopRowFirstAsBlueGreenRed) {
  DibSurface surface;
  ASSERT_TRUE(surface.Resize({3, 2}));
  std::memset(surface.bits(), 0, 3 * 2 * 4);
  SetPixel(surface.dc(), 2, 0, RGB(10, 20, 30));
  surface.Flush();
  // The lowest byte is blue, so 10, 20, 30 reads as 0x0a141e, the reverse of the COLORREF order.
  // The mask drops the fourth byte, which is no part of the colour.
  EXPECT_EQ(PixelAt(surface, 2, 0) & 0xffffffu, 0x0a141eu);
  EXPECT_EQ(PixelAt(surface, 2, 1), 0u);
  EXPECT_EQ(PixelAt(surface, 0, 0), 0u);
}

TEST(DibSurface, PixelsWrittenAreCopiedOutThroughItsContext) {
  DibSurface from;
  DibSurface to;
  ASSERT_TRUE(from.Resize({4, 3}));
  ASSERT_TRUE(to.Resize({4, 3}));
  for (int i = 0; i < 4 * 3; ++i) {
    // Gives each of the 12 pixels its own colour, so a shifted copy would show. The largest is 11
    // * 0x010203 = 0x0b1621, with no carry between bytes.
    const std::uint32_t pixel = 0xff000000u | static_cast<std::uint32_t>(i * 0x010203);
    std::memcpy(from.bits() + i * 4, &pixel, 4);
  }
  std::memset(to.bits(), 0, 4 * 3 * 4);
  ASSERT_TRUE(BitBlt(to.dc(), 1, 1, 2, 2, from.dc(), 1, 1, SRCCOPY));
  to.Flush();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The 2 x 2 block covers columns 1 and 2 and rows 1 and 2; row 2 is the last, so y needs no
      // upper bound.
      const bool copied = x >= 1 && x < 3 && y >= 1;
      const std::uint32_t rgb = copied ? PixelAt(from, x, y) & 0xffffffu : 0u;
      EXPECT_EQ(PixelAt(to, x, y) & 0xffffffu, rgb) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace ddz::win32
