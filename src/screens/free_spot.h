// A first place for a window among windows already placed, so that it lies over none of them:
// the counter's windows at its first start, and the room kept for the game window, which is kept
// above every other window and would hide whatever lay under it.
#pragma once

#include <optional>
#include <span>

#include "platform/geometry.h"

namespace ddz::screens {

// A top-left corner for a window of `size` within `area` that keeps it `gap` away from every
// rectangle of `taken`: `wanted` itself when that is clear, else the first clear spot from the
// top, then from the left, among the area's edges and the spots right of and below the taken
// rectangles. Nothing when no such spot is clear.
std::optional<platform::Point> FreeSpot(platform::Point wanted, platform::Size size,
                                        const platform::Rect& area,
                                        std::span<const platform::Rect> taken, int gap);

// The top-left corner nearest to `wanted` for a window of `size` within `area` that keeps it `gap`
// away from every rectangle of `taken`: for a window brought back onto a monitor, moved on as
// little as it takes to lie over none of the others. Nothing when no such spot is clear.
std::optional<platform::Point> NearestFreeSpot(platform::Point wanted, platform::Size size,
                                               const platform::Rect& area,
                                               std::span<const platform::Rect> taken, int gap);

// Whether two rectangles share any pixel.
bool Overlap(const platform::Rect& a, const platform::Rect& b);

}  // namespace ddz::screens
