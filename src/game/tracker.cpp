#include "game/tracker.h"

namespace ddz {

Tracker::Tracker(platform::Platform& platform, DealDisplay& display, DealWindows& windows)
    : platform_(platform),
      display_(display),
      windows_(windows),
      tally_(model_, display_),
      capture_(platform_) {}

}  // namespace ddz
