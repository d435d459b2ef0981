// The arithmetic of a rest shared by the clocks that let timers rest while their ticks need not
// read: when the first tick that must read is due, and how many ticks passed unread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace ddz {

// A resting timer's next tick, on the clock's own time, and its period.
struct RestingTick {
  std::int64_t due_ms;
  int period_ms;
};

// When the first tick that must read is due, `restable` ticks on from each timer's next one:
// the earliest over the timers; nothing without timers. A `restable` past any deadline (a rest
// until something changes) is cut to 2^20 ticks, hours of the reading timers' ticks.
std::optional<std::int64_t> FirstReadingTick(std::span<const RestingTick> ticks, int restable);

// The ticks due by `now` that passed unread, less the one about to fire: the fewest over the
// timers, and never more than `allowed`.
int TicksPassedUnread(std::span<const RestingTick> ticks, std::int64_t now, int allowed);

}  // namespace ddz
