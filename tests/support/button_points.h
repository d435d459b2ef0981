// Where a test puts the pointer to use a window's button: the middle of its hover zone, read
// from the window's layout table, so that a test of what a button does follows the button when
// it moves. (Tests of the zones' edges name their pixels themselves.)
#pragma once

#include <span>

#include "layout/button_place.h"

namespace ddz::testing {

constexpr layout::Point OnButton(std::span<const layout::ButtonPlace> buttons, int code) {
  const layout::ButtonPlace* b = layout::FindButton(buttons, code);
  return {(b->zone.X1 + b->zone.X2) / 2, (b->zone.Y1 + b->zone.Y2) / 2};
}

}  // namespace ddz::testing
