// Drives a virtual clock in step with the real one, for following a live screen without a
// toolkit: it sleeps until the next timer is due and then fires it.
#pragma once

#include <cstdint>
#include <functional>

#include "clock/virtual_clock.h"

namespace ddz {

// Runs `clock` from its current time until `until_ms` of its time has passed or `keep_going`
// answers false (asked at least every 100 ms of real time).
void RunInRealTime(VirtualClock& clock, std::int64_t until_ms,
                   const std::function<bool()>& keep_going);

}  // namespace ddz
