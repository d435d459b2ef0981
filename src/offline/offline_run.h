// Runs the counter's own timers and tracker on a virtual clock over a timeline of pictures of the
// game client's window, the window present from time 0, and reports every deal it began.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "offline/deal_report.h"
#include "platform/geometry.h"
#include "platform/picture/timeline.h"

namespace ddz {

struct OfflineRun {
  platform::Size client{1000, 620};  // the window's client size before the first picture
  std::int64_t end_ms = 0;           // the clock runs from 0 to here
  bool insight = false;              // record the opponents' figures with every turn
  // Told now and then how far the clock has come, and of each deal as it ends.
  std::function<void(std::int64_t now_ms)> on_progress;
  std::function<void(const DealReport&)> on_deal;
};

// The reports of the deals followed; a deal still open at `end_ms` ends as input_end.
std::vector<DealReport> TrackTimeline(platform::Timeline timeline, const OfflineRun& run);

}  // namespace ddz
