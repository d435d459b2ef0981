// The play loop's look along a seat's scan line for the cards that seat has just played: the first
// pure black pixel is taken for the left border of the play's first card, and the card's face is
// followed down to its lower border, which puts the first index glyph at a known offset.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "recognition/capture.h"

namespace ddz {

struct SeatScan {
  std::optional<int> border_x;           // the first pure black pixel on the line, if any
  std::optional<platform::Point> glyph;  // the play's first index glyph found from that border
};

// The glyph is missing when no card face lies right beside the border, or when no lower border
// shows before the bottom of the capture area. A seat outside 0..2 finds nothing.
SeatScan ScanSeatLine(Capture& capture, int seat);

}  // namespace ddz
