/*
 * Maps the virtual clock onto the steady clock: each pass picks a target time, sleeps or waits
 * until then, and hands the time actually reached to CatchUpTo, which fires the timers. While
 * resting, the target comes from the first tick that must read instead of from the resting timers'
 * next ticks.
 */
#include "clock/real_time.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "clock/rest_arithmetic.h"

namespace ddz {
namespace {

// The next tick of each resting timer that is on.
std::vector<RestingTick> RestingTicks(VirtualClock& clock, const RestWatch& rest) {
  std::vector<RestingTick> ticks;
  for (const Timer* timer : rest.resting) {
    if (const std::optional<std::int64_t> due = clock.DueOf(*timer)) {
      ticks.push_back({*due, timer->interval_ms});
    }
  }
  return ticks;
}

}  // namespace

void RunInRealTime(VirtualClock& clock, std::int64_t until_ms,
                   const std::function<bool()>& keep_going, const RestWatch* rest) {
  using std::chrono::milliseconds;
  using std::chrono::steady_clock;
  const std::int64_t origin = clock.Now();
  const steady_clock::time_point start = steady_clock::now();
  const auto elapsed = [&start] {
    return std::chrono::duration_cast<milliseconds>(steady_clock::now() - start).count();
  };
  constexpr std::int64_t kLongestNap = 100;
  constexpr std::int64_t kLongestRest = 1000;
  while (clock.Now() < until_ms && keep_going()) {
    const int restable = rest != nullptr ? rest->restable() : 0;
    const bool resting = restable > 0;
    std::optional<std::int64_t> next =
        resting ? clock.NextDueExcept(rest->resting) : clock.NextDue();
    if (resting) {
      if (const auto reading = FirstReadingTick(RestingTicks(clock, *rest), restable)) {
        next = std::min(next.value_or(*reading), *reading);
      }
    }
    const std::int64_t due = std::min(next.value_or(until_ms), until_ms);
    // The cap brings the loop back to keep_going even when no timer is due for long: with the next
    // one 5000 ms off, a pass without rest sleeps 100 ms.
    const std::int64_t target = std::min(due, clock.Now() + (resting ? kLongestRest : kLongestNap));
    if (resting) {
      const std::int64_t left = target - origin - elapsed();
      if (left > 0) rest->wait(static_cast<int>(left));
    } else {
      std::this_thread::sleep_until(start + milliseconds(target - origin));
    }
    // Clock time neither runs backwards nor passes until_ms, however late the wake.
    const std::int64_t now = std::min(until_ms, std::max(clock.Now(), origin + elapsed()));
    // Counted before CatchUpTo, which moves the due times this count is taken from.
    if (resting) rest->rested(TicksPassedUnread(RestingTicks(clock, *rest), now, restable));
    // Woken early by a change, the resting timers are due at once; woken late, each fires once.
    clock.CatchUpTo(resting ? now : std::min(until_ms, std::max(target, now)));
  }
}

}  // namespace ddz
