#include "clock/real_time.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ddz {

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
    const bool resting = rest != nullptr && rest->idle();
    const std::optional<std::int64_t> next =
        resting ? clock.NextDueExcept(rest->resting) : clock.NextDue();
    const std::int64_t due = std::min(next.value_or(until_ms), until_ms);
    const std::int64_t target = std::min(due, clock.Now() + (resting ? kLongestRest : kLongestNap));
    if (resting) {
      const std::int64_t left = target - origin - elapsed();
      if (left > 0) rest->wait(static_cast<int>(left));
    } else {
      std::this_thread::sleep_until(start + milliseconds(target - origin));
    }
    // Woken early by a change, the resting timers are due at once; woken late, each fires once.
    const std::int64_t now = origin + elapsed();
    clock.CatchUpTo(
        std::min(until_ms, resting ? std::max(clock.Now(), now) : std::max(target, now)));
  }
}

}  // namespace ddz
