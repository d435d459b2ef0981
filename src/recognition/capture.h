// The capture buffer: copies one small block of the game window's client area (at most the size
// of a card's index glyph) into `Pixels`, which every detector and the card reader sample right
// after the copy. It carries the client's layout, which tells them where to look.
#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "recognition/client_layout.h"

namespace ddz {

// The bytes of the last captured block: four per pixel (blue, green, red, reserved), rows from
// the top. Indexing by (i, j) is 1-based as the sampling rules count it: i runs over the bytes of
// a row (1..W*4), j over the rows (1..H). Blue/Green/Red take a pixel offset from the top-left.
class Pixels {
 public:
  static constexpr int kMaxWidth = kMaxGlyphWidth;
  static constexpr int kMaxHeight = kMaxGlyphHeight;

  int width() const { return width_; }
  int height() const { return height_; }

  std::uint8_t operator()(int i, int j) const {
    return bytes_[static_cast<std::size_t>((j - 1) * width_ * 4 + (i - 1))];
  }
  std::uint8_t Blue(int dx, int dy) const { return (*this)(4 * dx + 1, dy + 1); }
  std::uint8_t Green(int dx, int dy) const { return (*this)(4 * dx + 2, dy + 1); }
  std::uint8_t Red(int dx, int dy) const { return (*this)(4 * dx + 3, dy + 1); }
  platform::Bgr At(int dx, int dy) const { return {Blue(dx, dy), Green(dx, dy), Red(dx, dy)}; }

 private:
  friend class Capture;
  int width_ = 0;
  int height_ = 0;
  std::array<std::uint8_t, kMaxWidth * kMaxHeight * 4> bytes_{};
};

class Capture {
 public:
  Capture(platform::Platform& platform, const ClientLayout& layout)
      : platform_(platform), layout_(&layout) {}

  // The layout of the client whose window is read.
  const ClientLayout& layout() const { return *layout_; }
  void SetLayout(const ClientLayout& layout) { layout_ = &layout; }

  // Copies the w x h block at (x, y) into `Pixels`. False when the block does not fit the
  // buffer or a coordinate leaves the 16-bit range the client layout is measured in;
  // `Pixels` then keeps the previous block.
  [[nodiscard]] bool CapturePixels(int x, int y, int w, int h);

  // A 1 x 1 capture at (x, y), returning that pixel.
  platform::Bgr Probe(int x, int y);

  const Pixels& pixels() const { return pixels_; }
  platform::Platform& platform() { return platform_; }

 private:
  platform::Platform& platform_;
  const ClientLayout* layout_;
  Pixels pixels_;
};

// True when (x, y) and the block's far corner stay within signed 16-bit coordinates.
constexpr bool FitsCoordinates(int x, int y, int w = 1, int h = 1) {
  constexpr int kMin = -32768;
  constexpr int kMax = 32767;
  return x >= kMin && y >= kMin && x <= kMax - (w - 1) && y <= kMax - (h - 1);
}

}  // namespace ddz
