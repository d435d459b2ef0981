// Where a window goes so that the monitors present show it: a place kept from another set of
// monitors (one unplugged, a smaller screen) or read from a damaged settings file may lie off
// every monitor. Plain geometry in whichever units the caller's rectangles are in.
#pragma once

#include <span>

#include "platform/geometry.h"

namespace ddz::screens {

// Whether the work areas together show the whole of the window's title strip, its top
// `title_height` rows.
bool ShowsTitleStrip(const platform::Rect& window, int title_height,
                     std::span<const platform::Rect> work_areas);

// The work area a window belongs to: the one it overlaps most, else the one nearest to it; the
// first of equals. `work_areas` must not be empty.
const platform::Rect& NearestArea(const platform::Rect& window,
                                  std::span<const platform::Rect> work_areas);

// `place` moved as little as it takes for a window of `size` to lie within `area`; its top-left
// corner kept inside when the window is larger than the area.
platform::Point InsideArea(platform::Point place, platform::Size size, const platform::Rect& area);

// The window's top-left corner where it shows: unchanged while its title strip shows whole,
// else brought wholly onto its nearest work area. Unchanged when no work area is known.
platform::Point FitPlace(const platform::Rect& window, int title_height,
                         std::span<const platform::Rect> work_areas);

// FitPlace, and a window brought back lies over none of `others` (each kept `gap` away) where its
// work area has room for that: moved on from the fitted place as little as it takes.
platform::Point FitPlaceClear(const platform::Rect& window, int title_height,
                              std::span<const platform::Rect> work_areas,
                              std::span<const platform::Rect> others, int gap);

}  // namespace ddz::screens
