// Inclusive bounds on a pixel's blue, green and red bytes: how the counter tells the game client's
// marks, card faces and borders apart by colour.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace ddz {

struct ByteRange {
  std::uint8_t min = 0;
  std::uint8_t max = 255;
  constexpr bool Holds(std::uint8_t v) const { return v >= min && v <= max; }
};

inline constexpr ByteRange kAnyByte = {0, 255};

struct ColourBounds {
  ByteRange b;
  ByteRange g;
  ByteRange r;
  constexpr bool Holds(platform::Bgr c) const {
    return b.Holds(c.b) && g.Holds(c.g) && r.Holds(c.r);
  }
};

// A fixed pixel of the client area and the colours that show the mark drawn there.
struct PixelMark {
  platform::Point at;
  ColourBounds colour;
};

}  // namespace ddz
