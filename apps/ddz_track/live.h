// Following the game client live on this machine's screen, with the real clock.
#pragma once

#include <cstdint>
#include <filesystem>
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
  // Write the display's abilities, the game window's comings and goings and each deal as they
  // happen.
  bool verbose = false;
  // Record the opponents' figures with every turn.
  bool insight = false;
  // Append every deal to this journal file as it ends.
  std::optional<std::filesystem::path> journal;
  // Save the game window's client area into this folder each time it changes, within the cap.
  std::optional<std::filesystem::path> record;
  std::uint64_t record_cap_bytes = 0;
};

// Follows deals until the options say stop or `stop_requested` turns true. What goes wrong on the
// way is reported to ddz-track.log in the user's log folder, and to standard error when that is
// a terminal. Fills `deals` with
// every deal begun (one still open at the stop ends as input_end, or as window_lost when the
// display went away). False, with a reason in `error`, when the window system cannot be used or
// the folder to record into cannot be written or already holds pictures. True, with a reason
// in `error`, when the display was lost or the recording failed on the way.
bool FollowLive(const LiveOptions& options, const volatile int& stop_requested,
                std::vector<ddz::DealReport>& deals, std::string& error);

}  // namespace ddztrack
