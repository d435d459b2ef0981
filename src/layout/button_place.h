// What every skinned window's layout says of a button: the value the window's press state takes
// for it, where its faces lie, and the zone in which the cursor counts as over it.
#pragma once

#include <span>

#include "platform/geometry.h"

namespace ddz::layout {

// The layout tables speak in the platform's points, rectangles and sizes (window pixels).
using platform::Point;
using platform::Rect;
using platform::Size;

// A rectangle of a window, in window pixels; a cursor counts as inside only strictly between the
// edges.
struct HoverZone {
  int X1 = 0;
  int X2 = 0;
  int Y1 = 0;
  int Y2 = 0;
};

// True when `cursor` (screen pixels) lies strictly inside `zone` of a window whose top-left
// corner is at `window`.
constexpr bool InZone(const HoverZone& zone, platform::Point window, platform::Point cursor) {
  return window.x + zone.X1 < cursor.x && cursor.x < window.x + zone.X2 &&
         window.y + zone.Y1 < cursor.y && cursor.y < window.y + zone.Y2;
}

struct ButtonPlace {
  int code = 0;          // the button's press code
  platform::Point face;  // the top-left corner of its faces (their size is their pictures')
  HoverZone zone;
};

// The place of button `code` in a window's table; nothing when the table has no such button.
constexpr const ButtonPlace* FindButton(std::span<const ButtonPlace> buttons, int code) {
  for (const ButtonPlace& b : buttons) {
    if (b.code == code) return &b;
  }
  return nullptr;
}

// How a window's hover behaviour runs: the polling timer's period, the zone in which it keeps
// running, its buttons and the press code of a press on the body (a drag).
struct HoverTable {
  int interval_ms = 0;
  HoverZone whole;
  std::span<const ButtonPlace> buttons;
  int body_code = 0;
};

}  // namespace ddz::layout
