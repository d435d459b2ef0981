// A picture of the game client's client area held in memory: 32-bit blue-green-red-reserved
// pixels, row by row from the top. Reads outside the picture give white.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace ddz::platform {

class Picture {
 public:
  Picture() = default;
  // A width x height picture filled with `fill`. Negative sizes give an empty picture.
  Picture(int width, int height, Bgr fill = kBlack);
  // Takes `bgra` (width * height * 4 bytes, rows from the top) as the picture's pixels; a size
  // that does not match gives an empty picture.
  Picture(int width, int height, std::vector<std::uint8_t> bgra);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Bgr At(int x, int y) const;
  // Writes inside the picture only; writes outside are dropped.
  void Set(int x, int y, Bgr colour);
  void Fill(const Rect& area, Bgr colour);

  // Copies the w x h block at (x, y) into `bgra` (w * h * 4 bytes), white where it lies outside.
  void CopyBlock(int x, int y, int w, int h, std::uint8_t* bgra) const;

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

  friend bool operator==(const Picture&, const Picture&) = default;

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
           4;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace ddz::platform
