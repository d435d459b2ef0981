/*
 * Stores pixels as four bytes each in one row-by-row buffer and copies blocks out of it. Both
 * constructors keep the buffer's length equal to width * height * 4, which the offsets rely on.
 * At, Set and Fill check or clip coordinates before touching the buffer, while CopyBlock clips
 * whole rows and pads them with white.
 */
#include "platform/picture/picture.h"

#include <algorithm>
#include <cstring>

namespace ddz::platform {

Picture::Picture(int width, int height, Bgr fill)
    : width_(std::max(width, 0)), height_(width > 0 ? std::max(height, 0) : 0) {
  // One empty side empties both: Picture(5, 0) ends as 0 x 0, so all empty pictures compare equal.
  if (height_ == 0) width_ = 0;
  bytes_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  Fill(Rect{0, 0, width_, height_}, fill);
}

Picture::Picture(int width, int height, std::vector<std::uint8_t> bgra) {
  if (width <= 0 || height <= 0 ||
      bgra.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return;
  }
  width_ = width;
  height_ = height;
  bytes_ = std::move(bgra);
}

Bgr Picture::At(int x, int y) const {
  if (!Contains(x, y)) return kWhite;
  const std::uint8_t* p = &bytes_[Offset(x, y)];
  return Bgr{p[0], p[1], p[2]};
}

void Picture::Set(int x, int y, Bgr colour) {
  if (!Contains(x, y)) return;
  std::uint8_t* p = &bytes_[Offset(x, y)];
  p[0] = colour.b;
  p[1] = colour.g;
  p[2] = colour.r;
  // Equality compares raw bytes, so the reserved byte needs one fixed value.
  p[3] = 0;
}

void Picture::Fill(const Rect& area, Bgr colour) {
  const int left = std::max(area.left, 0);
  const int right = std::min(area.right, width_);
  const int top = std::max(area.top, 0);
  const int bottom = std::min(area.bottom, height_);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) Set(x, y, colour);
  }
}

void Picture::CopyBlock(int x, int y, int w, int h, std::uint8_t* bgra) const {
  if (w <= 0 || h <= 0) return;
  const std::size_t row_bytes = static_cast<std::size_t>(w) * 4;
  // The part of each row that lies inside the picture, as columns [in_left, in_right).
  const long long in_left = std::clamp<long long>(x, 0, width_);
  // Summed as long long because x + w may overflow int. With width_ 10, x = -2 and w = 5, the
  // columns are [0, 3): 8 white bytes, then 12 copied.
  const long long in_right = std::clamp<long long>(static_cast<long long>(x) + w, 0, width_);
  for (int row = 0; row < h; ++row) {
    std::uint8_t* out = bgra + static_cast<std::size_t>(row) * row_bytes;
    const long long py = static_cast<long long>(y) + row;
    // A block wholly beside the picture must stop here: x = 20 in a width of 10 would make in_left
    // - x negative below.
    if (py < 0 || py >= height_ || in_left >= in_right) {
      std::memset(out, 255, row_bytes);
      continue;
    }
    const std::size_t before = static_cast<std::size_t>(in_left - x) * 4;
    const std::size_t inside = static_cast<std::size_t>(in_right - in_left) * 4;
    std::memset(out, 255, before);
    std::memcpy(out + before, &bytes_[Offset(static_cast<int>(in_left), static_cast<int>(py))],
                inside);
    std::memset(out + before + inside, 255, row_bytes - before - inside);
  }
}

}  // namespace ddz::platform
