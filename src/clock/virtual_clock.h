// A clock that time moves through only when told: advancing it fires every due timer in time
// order, each at its own due time. Enabling a timer starts its period from the moment the clock
// sees it enabled (after the handler or advance in which it was switched on).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "clock/timer.h"

namespace ddz {

class VirtualClock {
 public:
  // `timer` must outlive the clock. Timers due at the same moment fire in the order added.
  void Add(Timer& timer, std::function<void()> on_tick);

  // Moves time on by `ms`, firing due timers.
  void Advance(std::int64_t ms);
  void AdvanceTo(std::int64_t time_ms);
  // Moves time on to `time_ms` as a late toolkit timer does: a timer that missed periods fires
  // once, at `time_ms`, and its period starts again from there. A live loop that woke late
  // thereby reads the screen once, not several times in the same instant.
  void CatchUpTo(std::int64_t time_ms);

  std::int64_t Now() const { return now_; }
  // When the next enabled timer is due; nothing while every timer is off.
  std::optional<std::int64_t> NextDue();
  // When `timer` is next due; nothing while it is off.
  std::optional<std::int64_t> DueOf(const Timer& timer);
  // The same, leaving out the timers in `resting`.
  std::optional<std::int64_t> NextDueExcept(std::span<const Timer* const> resting);

 private:
  struct Entry {
    Timer* timer;
    std::function<void()> on_tick;
    bool armed = false;
    std::int64_t due = 0;
  };
  // Arms newly enabled timers from now and disarms disabled ones.
  void Sync();

  std::vector<Entry> entries_;
  std::int64_t now_ = 0;
};

}  // namespace ddz
