// Turning the server's image layouts into blue-green-red-reserved pixels.
#include "platform/x11/pixel_format.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ddz::platform::x11 {
namespace {

using Bgra = std::array<std::uint8_t, 4>;

// The output starts as nines, so a byte that ConvertRow leaves unwritten, the reserved one
// included, fails the comparison.
Bgra ConvertOne(const PixelFormat& f, std::vector<std::uint8_t> bytes) {
  Bgra out{9, 9, 9, 9};
  ConvertRow(f, bytes.data(), 1, out.data());
  return out;
}

// Rows are padded to 32 bits; red has the top five bits, green the middle six and blue the low
// five.
PixelFormat Rgb565(bool msb_first) {
  return {16, 32, msb_first, 0xF800, 0x07E0, 0x001F};
}

TEST(PixelFormatTest, ConvertsEachLayoutOfOnePixel) {
  struct Case {
    const char* what;
    PixelFormat format;
    std::vector<std::uint8_t> bytes;
    Bgra expected;
  };
  // Expected bytes are in memory order, so red is at index 2. Pure red, {0x00, 0xF8} low byte
  // first, reads as 0xF800: the red mask is full, which widens to 255, and the other channels are
  // 0. The 3-3-2 case checks that fields of three and of two set bits also widen to 255.
  const Case cases[] = {
      {"32-bit, reserved byte set", {}, {0x10, 0x20, 0x30, 0xFF}, {0x10, 0x20, 0x30, 0}},
      {"32-bit, most significant byte first",
       {32, 32, true, 0xFF0000, 0xFF00, 0xFF},
       {0x00, 0x30, 0x20, 0x10},
       {0x10, 0x20, 0x30, 0}},
      {"32-bit, red and blue swapped",
       {32, 32, false, 0xFF, 0xFF00, 0xFF0000},
       {0x10, 0x20, 0x30, 0},
       {0x30, 0x20, 0x10, 0}},
      {"24-bit packed",
       {24, 32, false, 0xFF0000, 0xFF00, 0xFF},
       {0x10, 0x20, 0x30},
       {0x10, 0x20, 0x30, 0}},
      {"16-bit white", Rgb565(false), {0xFF, 0xFF}, {255, 255, 255, 0}},
      {"16-bit black", Rgb565(false), {0x00, 0x00}, {0, 0, 0, 0}},
      {"16-bit pure red", Rgb565(false), {0x00, 0xF8}, {0, 0, 255, 0}},
      {"16-bit pure green", Rgb565(false), {0xE0, 0x07}, {0, 255, 0, 0}},
      {"16-bit pure blue, high byte first", Rgb565(true), {0x00, 0x1F}, {255, 0, 0, 0}},
      // 5 bits 10000 widen to 10000100, 6 bits 100000 to 10000010.
      {"16-bit middle grey", Rgb565(false), {0x10, 0x84}, {0x84, 0x82, 0x84, 0}},
      {"15-bit", {16, 32, false, 0x7C00, 0x03E0, 0x001F}, {0xFF, 0x7F}, {255, 255, 255, 0}},
      {"8-bit 3-3-2", {8, 32, false, 0xE0, 0x1C, 0x03}, {0xFF}, {255, 255, 255, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertOne(c.format, c.bytes), c.expected) << c.what;
  }
}

// The pixels read as 0xF800, 0x07E0 and 0x001F. Three different colours show that the input
// advances by two bytes while the output advances by four.
TEST(PixelFormatTest, ConvertsARowPixelByPixel) {
  const std::vector<std::uint8_t> row = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00};
  std::array<std::uint8_t, 12> out{};
  ConvertRow(Rgb565(false), row.data(), 3, out.data());
  EXPECT_EQ(out, (std::array<std::uint8_t, 12>{0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0}));
}

// The usual 24-bit screen is converted several pixels at a time, then one by one for the rest.
TEST(PixelFormatTest, APlainRowOfAnyLengthClearsOnlyTheReservedBytes) {
  // These widths give every remainder, whether pixels are taken in groups of two, four or eight,
  // and also rows shorter than such a group.
  for (int width = 1; width <= 13; ++width) {
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> expected;
    for (int x = 0; x < width; ++x) {
      // The largest value is 12 * 16 + 2 = 194, so nothing wraps, and each pixel differs from its
      // neighbours: one that is shifted or copied twice shows.
      const auto v = static_cast<std::uint8_t>(x * 16);
      row.insert(row.end(), {v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2),
                             static_cast<std::uint8_t>(0xA0 + x)});
      expected.insert(expected.end(),
                      {v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2), 0});
    }
    expected.push_back(9);  // the byte after the row is left alone
    std::vector<std::uint8_t> out(row.size() + 1, 9);
    ConvertRow(PixelFormat{}, row.data(), width, out.data());
    EXPECT_EQ(out, expected) << width << " pixels";
  }
}

// Three 16-bit pixels are 48 bits and round up to 64, or 8 bytes; four fill those 8 bytes exactly.
// Three 24-bit pixels are 72 bits: 12 bytes with a 32-bit pad, 9 with an 8-bit one.
TEST(PixelFormatTest, RowsArePaddedToTheScanlinePad) {
  EXPECT_EQ(Rgb565(false).RowBytes(3), 8U);
  EXPECT_EQ(Rgb565(false).RowBytes(4), 8U);
  EXPECT_EQ((PixelFormat{24, 32, false, 0xFF0000, 0xFF00, 0xFF}).RowBytes(3), 12U);
  EXPECT_EQ((PixelFormat{24, 8, false, 0xFF0000, 0xFF00, 0xFF}).RowBytes(3), 9U);
  EXPECT_EQ(PixelFormat{}.RowBytes(1000), 4000U);
}

// The first format has no channel masks to take colours from; the second is refused although its
// masks are set.
TEST(PixelFormatTest, ColourMapScreensAreNotRead) {
  EXPECT_FALSE((PixelFormat{8, 32, false, 0, 0, 0}).Supported());
  EXPECT_FALSE((PixelFormat{4, 32, false, 0xF, 0xF, 0xF}).Supported());
  EXPECT_TRUE(Rgb565(true).Supported());
}

}  // namespace
}  // namespace ddz::platform::x11
