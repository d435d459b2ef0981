/*
 * Turns due times and periods into the two figures a rest needs: how long it may last and, once it
 * is over, how many ticks it skipped.
 */
#include "clock/rest_arithmetic.h"

#include <algorithm>

namespace ddz {
namespace {

std::int64_t PeriodOf(const RestingTick& tick) {
  return std::max(tick.period_ms, 1);
}

}  // namespace

std::optional<std::int64_t> FirstReadingTick(std::span<const RestingTick> ticks, int restable) {
  constexpr int kUntilAChange = 1 << 20;
  const std::int64_t ahead = std::clamp(restable, 0, kUntilAChange);
  std::optional<std::int64_t> first;
  for (const RestingTick& tick : ticks) {
    const std::int64_t reading = tick.due_ms + ahead * PeriodOf(tick);
    first = std::min(first.value_or(reading), reading);
  }
  return first;
}

int TicksPassedUnread(std::span<const RestingTick> ticks, std::int64_t now, int allowed) {
  std::optional<std::int64_t> fewest;
  for (const RestingTick& tick : ticks) {
    // Due at 100 with period 100 and now 350, this gives 2: the ticks at 100 and 200 passed, and
    // the one at 300 is about to fire.
    const std::int64_t passed = tick.due_ms > now ? 0 : (now - tick.due_ms) / PeriodOf(tick);
    fewest = std::min(fewest.value_or(passed), passed);
  }
  return static_cast<int>(std::clamp<std::int64_t>(fewest.value_or(0), 0, std::max(allowed, 0)));
}

}  // namespace ddz
