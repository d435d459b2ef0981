// Drives a virtual clock in step with the real one, for following a live screen without a
// toolkit: it sleeps until the next timer is due and then fires it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "clock/virtual_clock.h"

namespace ddz {

// What lets the loop sleep through ticks that need not read: `restable` says how many of the
// next ticks of the `resting` timers may pass unread while nothing changes (0: none; a number
// past any deadline: until something changes). The loop then waits in `wait` (up to the given
// milliseconds, returning early when something changes) instead of sleeping, and tells `rested`
// how many ticks of theirs passed unread before the one it fires.
struct RestWatch {
  std::vector<const Timer*> resting;
  std::function<int()> restable;
  std::function<void(int)> wait;
  std::function<void(int)> rested;
};

// Runs `clock` from its current time until `until_ms` of its time has passed or `keep_going`
// answers false (asked at least every 100 ms of real time, every second while resting). Timers
// that woke late fire once, not once per missed period.
void RunInRealTime(VirtualClock& clock, std::int64_t until_ms,
                   const std::function<bool()>& keep_going, const RestWatch* rest = nullptr);

}  // namespace ddz
