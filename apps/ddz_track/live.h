// Following the game client live on this machine's screen, with the real clock.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "offline/deal_report.h"

namespace ddztrack {

struct LiveOptions {
  std::optional<int> deals;       // stop once this many deals have ended
  std::optional<double> seconds;  // stop after this long
  // Read the screen afresh every tick instead of reusing what nothing has drawn over since
  // (for measuring one way against the other).
  bool read_every_tick = false;
};

// Follows deals until the options say stop or `stop_requested` turns true. Fills `deals` with
// every deal begun (one still open at the stop ends as input_end). False, with a reason in
// `error`, when the window system cannot be used.
bool FollowLive(const LiveOptions& options, const volatile int& stop_requested,
                std::vector<ddz::DealReport>& deals, std::string& error);

}  // namespace ddztrack
