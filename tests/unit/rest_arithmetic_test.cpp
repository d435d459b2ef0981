// The rest's arithmetic, shared by the offline loop and the Qt clock: the first tick that must
// read is the earliest over the resting timers, and the ticks passed unread are the fewest over
// them, capped at what the tracker allowed.
#include "clock/rest_arithmetic.h"

#include <gtest/gtest.h>

#include <vector>

namespace ddz {
namespace {

TEST(RestArithmeticTest, TheFirstReadingTickIsTheEarliestOverTheTimers) {
  struct Case {
    const char* what;
    std::vector<RestingTick> ticks;
    int restable;
    std::optional<std::int64_t> first;
  };
  const Case cases[] = {
      {"no timers", {}, 5, std::nullopt},
      {"one timer, the next tick reads", {{100, 20}}, 0, 100},
      {"one timer, three ticks rest", {{100, 20}}, 3, 160},
      {"the earlier of two", {{100, 20}, {90, 50}}, 2, 140},
      {"a zero period counts as 1 ms", {{100, 0}}, 4, 104},
      {"a rest until a change is cut, not overflowed",
       {{0, 20}},
       2147483647,
       std::int64_t{1 << 20} * 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstReadingTick(c.ticks, c.restable), c.first) << c.what;
  }
}

TEST(RestArithmeticTest, TheTicksPassedUnreadAreTheFewestAndNeverMoreThanAllowed) {
  struct Case {
    const char* what;
    std::vector<RestingTick> ticks;
    std::int64_t now;
    int allowed;
    int passed;
  };
  const Case cases[] = {
      {"no timers", {}, 500, 10, 0},
      {"woken before the next tick", {{100, 20}}, 90, 10, 0},
      {"woken at the next tick: it fires, none passed", {{100, 20}}, 100, 10, 0},
      {"woken between ticks", {{100, 20}}, 159, 10, 2},
      {"the fewest of two", {{100, 20}, {100, 50}}, 200, 10, 2},
      {"capped at what was allowed", {{100, 20}}, 1000, 3, 3},
      {"nothing allowed", {{100, 20}}, 1000, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TicksPassedUnread(c.ticks, c.now, c.allowed), c.passed) << c.what;
  }
}

}  // namespace
}  // namespace ddz
