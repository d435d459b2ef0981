// Plays seeded deals of the table stand-in into one timeline of rendered pictures, follows them
// with the counter's own offline tracking, and compares every deal with what the deal itself says
// a correct counter must report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "offline/deal_report.h"
#include "platform/picture/timeline.h"
#include "sim/truth.h"

namespace ddz::exactness {

struct SeededDeals {
  platform::Timeline timeline;  // pictures rendered when the tracker first looks at them
  std::vector<ddzsim::Truth> truths;
  std::vector<std::int64_t> starts;  // when each deal's pictures begin
  std::int64_t end_ms = 0;
};

// Deals of seeds first .. first + count - 1, one after another; the first starts after the
// counter has found the game window. With `draw_ms_per_card`, the stand-in paints the own hand
// and each play card by card, and with `stall_ms` stalls that long after each row's first card.
SeededDeals PlaySeeds(std::uint64_t first, int count, int draw_ms_per_card = 0, int stall_ms = 0);

// The differences between a followed deal and its truth, one per line; empty when they agree
// on every field but the times.
std::string Differences(const DealReport& followed, const ddzsim::Truth& truth);

struct Outcome {
  int deals = 0;
  int matched = 0;
  std::vector<std::string> mismatches;  // "seed N: ..." for the first few
  // The guard's warnings over the exact deals, where every one is a false alarm.
  int warnings = 0;
  std::vector<std::string> false_alarms;  // "seed N: turn T check: detail" for the first few
};

// Follows the deals of PlaySeeds and compares each with its truth.
Outcome FollowSeeds(std::uint64_t first, int count, int draw_ms_per_card = 0, int stall_ms = 0);

}  // namespace ddz::exactness
