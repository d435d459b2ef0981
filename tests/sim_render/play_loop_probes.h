// The game start's and the play loop's pixel tests that the counter keeps inside its tracker,
// written out again here with its own constants and bounds, so a picture can be put to them
// one state at a time.
#pragma once

#include <optional>
#include <vector>

#include "client_probe.h"

namespace ddzsim::testing {

// All three pixels that tell the counter a new deal's table is up.
bool TablePixelsMatch(ClientProbe& probe);
// The base cards have been turned face up.
bool BaseCardsPixelLight(ClientProbe& probe);
// The hands have been laid out.
bool HandPixelDark(ClientProbe& probe);

// What the play loop finds on a seat's scan line.
struct SeatScan {
  std::optional<int> first_black_x;  // the first pure black pixel in the scan range
  // The row read from the corner the play loop computes; nothing when the loop would stop
  // before reading (no card face beside the black pixel, no lower border) or the read fails.
  std::optional<std::vector<int>> cards;
};
SeatScan ScanSeat(ClientProbe& probe, int seat);

}  // namespace ddzsim::testing
