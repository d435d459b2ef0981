// Where the docked count strip stands: along the game window's bottom edge, or its top edge when
// the screen has no room below, centred on it and kept within the screen's width. Never over the
// game window: with room on neither side it stands outside the edge with the more room, partly
// off the screen if it must, since the table under it is what the strip is read beside. Where the
// counter's other windows stand on that line (the history and replay windows' first places lie
// just under the game window), it moves along the edge, or to the other edge, to the nearest spot
// beside them that still shares some of the game window's width; with none, it stands where it
// would without them. Plain geometry in whichever units the caller's rectangles are in.
#pragma once

#include <span>

#include "platform/geometry.h"

namespace ddz::strip {

// The strip's top-left corner for a game window whose outer rectangle is `game`, the strip being
// `size` and standing `gap` from the window and from each of `others`; `work_areas` are the
// monitors' (none: below).
platform::Point DockedPlace(const platform::Rect& game, platform::Size size, int gap,
                            std::span<const platform::Rect> work_areas,
                            std::span<const platform::Rect> others = {});

}  // namespace ddz::strip
