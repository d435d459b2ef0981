// What the play loop finds on a seat's scan line of a rendered picture, and the row it reads
// from there, so a picture can be put to the scan one state at a time.
#pragma once

#include <optional>
#include <vector>

#include "client_probe.h"

namespace ddzsim::testing {

struct SeatScan {
  std::optional<int> first_black_x;  // the first pure black pixel in the scan range
  // The row read from the corner the play loop computes; nothing when the loop would stop
  // before reading (no card face beside the black pixel, no lower border) or the read fails.
  std::optional<std::vector<int>> cards;
};
SeatScan ScanSeat(ClientProbe& probe, int seat);

}  // namespace ddzsim::testing
