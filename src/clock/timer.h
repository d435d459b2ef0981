// An interval timer as the window logic owns it: a period and an enabled flag. A clock (virtual
// in tests and offline tracking, the toolkit's in the live app) fires it.
#pragma once

namespace ddz {

struct Timer {
  int interval_ms = 0;
  bool enabled = false;
};

// The period a timer ticks at: an interval under a millisecond ticks every millisecond.
constexpr int PeriodOf(const Timer& timer) {
  return timer.interval_ms > 1 ? timer.interval_ms : 1;
}

}  // namespace ddz
