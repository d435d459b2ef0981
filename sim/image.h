// A picture of the client area as the game client draws it, and the few drawing operations the
// table renderer is built from.
#pragma once

#include <cstdint>
#include <vector>

namespace ddzsim {

struct Image {  // the client area: 4 bytes per pixel, blue, green, red, 0; rows from the top
  int width = 0, height = 0;
  std::vector<std::uint8_t> bgra;
};

struct Colour {
  std::uint8_t b = 0;
  std::uint8_t g = 0;
  std::uint8_t r = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// Makes `image` width x height filled with `fill`, keeping its buffer when the size is unchanged.
void ResetImage(Image& image, int width, int height, Colour fill);

// Drawing outside the image is dropped.
void SetPixel(Image& image, int x, int y, Colour colour);
void FillRect(Image& image, int x, int y, int width, int height, Colour colour);

// The colour at (x, y); outside the image, white.
Colour PixelAt(const Image& image, int x, int y);

}  // namespace ddzsim
