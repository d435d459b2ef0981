// How the X server lays out the pixels of a ZPixmap image, and the conversion of such images into
// the 32-bit blue-green-red-reserved pixels the counter reads, whatever the screen depth.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ddz::platform::x11 {

struct PixelFormat {
  int bits_per_pixel = 32;  // 8, 16, 24 or 32
  int scanline_pad = 32;    // each image row is padded to a multiple of this many bits
  bool msb_first = false;   // byte order of a pixel within the image
  std::uint32_t red_mask = 0xff0000;
  std::uint32_t green_mask = 0x00ff00;
  std::uint32_t blue_mask = 0x0000ff;

  // True when the conversion knows how to read this layout.
  bool Supported() const;
  // Bytes in one image row of `width` pixels, padding included.
  std::size_t RowBytes(int width) const;
};

// Converts `width` pixels of one image row into `bgra` (4 bytes each, reserved byte 0). Colour
// channels narrower than 8 bits are widened so that their lowest value reads 0 and their highest
// 255.
void ConvertRow(const PixelFormat& format, const std::uint8_t* row, int width, std::uint8_t* bgra);

}  // namespace ddz::platform::x11
