// Pixels in memory as the counter's hosts paint them: 32-bit premultiplied ARGB (0xAARRGGBB,
// which is blue, green, red, alpha in memory on the little-endian machines we build for: the
// layout of a Windows DIB section and of Qt's premultiplied images alike), row by row from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace ddz::raster {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint32_t& at(int x, int y) { return pixels[Index(x, y)]; }
  std::uint32_t at(int x, int y) const { return pixels[Index(x, y)]; }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }
};

inline std::uint32_t AlphaOf(std::uint32_t argb) {
  return argb >> 24;
}

}  // namespace ddz::raster
