/*
 * Keeps the picture as one row-by-row byte buffer and does all clipping here, so callers may pass
 * coordinates outside it.
 */
#include "sim/image.h"

#include <algorithm>

namespace ddzsim {
namespace {

// Needs a point inside the image. At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::size_t Offset(const Image& image, int x, int y) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
          static_cast<std::size_t>(x)) *
         4;
}

}  // namespace

void ResetImage(Image& image, int width, int height, Colour fill) {
  image.width = width;
  image.height = height;
  image.bgra.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // The new size must be set by now, because FillRect clips against it.
  FillRect(image, 0, 0, width, height, fill);
}

void SetPixel(Image& image, int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  std::uint8_t* p = &image.bgra[Offset(image, x, y)];
  p[0] = colour.b;
  p[1] = colour.g;
  p[2] = colour.r;
  p[3] = 0;
}

// Right and bottom are exclusive. An x of -2 with width 5 fills columns 0 to 2; a rectangle wholly
// outside leaves an empty range and draws nothing.
void FillRect(Image& image, int x, int y, int width, int height, Colour colour) {
  const int left = std::max(x, 0);
  const int right = std::min(x + width, image.width);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + height, image.height);
  for (int row = top; row < bottom; ++row) {
    for (int col = left; col < right; ++col) {
      std::uint8_t* p = &image.bgra[Offset(image, col, row)];
      p[0] = colour.b;
      p[1] = colour.g;
      p[2] = colour.r;
      p[3] = 0;
    }
  }
}

Colour PixelAt(const Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {255, 255, 255};
  const std::uint8_t* p = &image.bgra[Offset(image, x, y)];
  return {p[0], p[1], p[2]};
}

}  // namespace ddzsim
