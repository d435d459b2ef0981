#include "clock/real_time.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ddz {

void RunInRealTime(VirtualClock& clock, std::int64_t until_ms,
                   const std::function<bool()>& keep_going) {
  using std::chrono::milliseconds;
  using std::chrono::steady_clock;
  const std::int64_t origin = clock.Now();
  const steady_clock::time_point start = steady_clock::now();
  constexpr std::int64_t kLongestNap = 100;
  while (clock.Now() < until_ms && keep_going()) {
    const std::int64_t due = std::min(clock.NextDue().value_or(until_ms), until_ms);
    const std::int64_t target = std::min(due, clock.Now() + kLongestNap);
    std::this_thread::sleep_until(start + milliseconds(target - origin));
    // A tick that ran long makes the clock catch up rather than drift.
    const auto elapsed =
        std::chrono::duration_cast<milliseconds>(steady_clock::now() - start).count();
    clock.AdvanceTo(std::min<std::int64_t>(until_ms, std::max(target, origin + elapsed)));
  }
}

}  // namespace ddz
