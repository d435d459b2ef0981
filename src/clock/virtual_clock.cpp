/*
 * Keeps timers in a list and fires them as time is moved on. Sync brings each entry in line with
 * its timer's enabled flag, so it runs before due times are read and again after each handler,
 * which may have switched timers.
 */
#include "clock/virtual_clock.h"

#include <algorithm>

namespace ddz {

void VirtualClock::Add(Timer& timer, std::function<void()> on_tick) {
  entries_.push_back(Entry{&timer, std::move(on_tick)});
  Sync();
}

void VirtualClock::Sync() {
  for (Entry& e : entries_) {
    if (e.timer->enabled && !e.armed) {
      e.armed = true;
      // An entry already armed keeps its due time, so a changed interval counts only after the
      // next tick.
      e.due = now_ + PeriodOf(*e.timer);
    } else if (!e.timer->enabled) {
      e.armed = false;
    }
  }
}

std::optional<std::int64_t> VirtualClock::NextDue() {
  return NextDueExcept({});
}

std::optional<std::int64_t> VirtualClock::NextDueExcept(std::span<const Timer* const> resting) {
  Sync();
  std::optional<std::int64_t> next;
  for (const Entry& e : entries_) {
    if (std::find(resting.begin(), resting.end(), e.timer) != resting.end()) continue;
    if (e.armed && (!next || e.due < *next)) next = e.due;
  }
  return next;
}

std::optional<std::int64_t> VirtualClock::DueOf(const Timer& timer) {
  Sync();
  for (const Entry& e : entries_) {
    if (e.timer == &timer && e.armed) return e.due;
  }
  return std::nullopt;
}

void VirtualClock::CatchUpTo(std::int64_t time_ms) {
  Sync();
  for (Entry& e : entries_) {
    // With a period of 100 and due at 300, catching up to 450 moves the due time to 450: one tick,
    // the next at 550. Catching up to 350 leaves 300 alone.
    if (e.armed && e.due + PeriodOf(*e.timer) <= time_ms) e.due = time_ms;
  }
  AdvanceTo(time_ms);
}

void VirtualClock::Advance(std::int64_t ms) {
  AdvanceTo(now_ + ms);
}

void VirtualClock::AdvanceTo(std::int64_t time_ms) {
  Sync();
  for (;;) {
    Entry* next = nullptr;
    for (Entry& e : entries_) {
      // The strict comparison lets the entry added first win a tie.
      if (e.armed && e.due <= time_ms && (next == nullptr || e.due < next->due)) next = &e;
    }
    if (next == nullptr) break;
    now_ = next->due;
    next->due += PeriodOf(*next->timer);
    next->on_tick();
    Sync();
  }
  // A time already past does not turn the clock back.
  now_ = std::max(now_, time_ms);
}

}  // namespace ddz
