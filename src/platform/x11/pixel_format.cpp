#include "platform/x11/pixel_format.h"

#include <bit>
#include <cstring>

namespace ddz::platform::x11 {
namespace {

// One colour channel: where it sits in the pixel value and how to widen it to 8 bits.
struct Channel {
  explicit Channel(std::uint32_t mask)
      : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), bits_(std::popcount(mask)) {}

  std::uint8_t Read(std::uint32_t pixel) const {
    if (bits_ == 0) return 0;
    const std::uint32_t v = (pixel & mask_) >> shift_;
    if (bits_ >= 8) return static_cast<std::uint8_t>(v >> (bits_ - 8));
    // Repeat the channel's bits downwards so that all ones widen to 255.
    std::uint32_t out = v << (8 - bits_);
    for (int filled = bits_; filled < 8; filled += bits_) out |= out >> bits_;
    return static_cast<std::uint8_t>(out);
  }

 private:
  std::uint32_t mask_;
  int shift_;
  int bits_;
};

std::uint32_t ReadPixel(const std::uint8_t* p, int bytes, bool msb_first) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) {
    const int byte = msb_first ? i : bytes - 1 - i;
    v = (v << 8) | p[byte];
  }
  return v;
}

bool IsPlainBgrx(const PixelFormat& f) {
  return f.bits_per_pixel == 32 && !f.msb_first && f.red_mask == 0xff0000 &&
         f.green_mask == 0x00ff00 && f.blue_mask == 0x0000ff;
}

}  // namespace

bool PixelFormat::Supported() const {
  const bool known_size =
      bits_per_pixel == 8 || bits_per_pixel == 16 || bits_per_pixel == 24 || bits_per_pixel == 32;
  return known_size && scanline_pad >= 8 && scanline_pad % 8 == 0 && red_mask != 0 &&
         green_mask != 0 && blue_mask != 0;
}

std::size_t PixelFormat::RowBytes(int width) const {
  const std::size_t bits =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(bits_per_pixel);
  const std::size_t pad = static_cast<std::size_t>(scanline_pad);
  return (bits + pad - 1) / pad * pad / 8;
}

void ConvertRow(const PixelFormat& format, const std::uint8_t* row, int width, std::uint8_t* bgra) {
  if (IsPlainBgrx(format)) {  // the usual 24-bit screen: only the reserved byte changes
    // Four pixels at a time: a band is read after every repaint, and a byte at a time was a
    // tenth of the live tracker's processor time.
    constexpr std::uint32_t kColour =
        std::endian::native == std::endian::little ? 0x00ffffffU : 0xffffff00U;
    using Four = std::uint32_t __attribute__((vector_size(16)));
    constexpr Four kColours = {kColour, kColour, kColour, kColour};
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      Four pixels;
      std::memcpy(&pixels, row + x * 4, sizeof pixels);
      pixels &= kColours;
      std::memcpy(bgra + x * 4, &pixels, sizeof pixels);
    }
    for (; x < width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + x * 4, 4);
      pixel &= kColour;
      std::memcpy(bgra + x * 4, &pixel, 4);
    }
    return;
  }
  const Channel red(format.red_mask);
  const Channel green(format.green_mask);
  const Channel blue(format.blue_mask);
  const int bytes = format.bits_per_pixel / 8;
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = ReadPixel(row + x * bytes, bytes, format.msb_first);
    std::uint8_t* out = bgra + x * 4;
    out[0] = blue.Read(pixel);
    out[1] = green.Read(pixel);
    out[2] = red.Read(pixel);
    out[3] = 0;
  }
}

}  // namespace ddz::platform::x11
