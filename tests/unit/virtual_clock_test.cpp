#include "clock/virtual_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ddz {
namespace {

TEST(VirtualClock, FiresDueTimersInTimeOrderAtTheirOwnTimes) {
  VirtualClock clock;
  Timer fast{20, true};
  Timer slow{50, true};
  std::vector<std::string> fired;
  clock.Add(fast, [&] { fired.push_back("f" + std::to_string(clock.Now())); });
  clock.Add(slow, [&] { fired.push_back("s" + std::to_string(clock.Now())); });
  clock.Advance(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"f20", "f40", "s50", "f60", "f80", "f100", "s100"}));
  EXPECT_EQ(clock.Now(), 100);
}

TEST(VirtualClock, EnablingStartsTheIntervalFromThatMoment) {
  VirtualClock clock;
  Timer starter{50, true};
  Timer follower{20, false};
  std::vector<std::int64_t> follower_ticks;
  clock.Add(starter, [&] {
    starter.enabled = false;
    follower.enabled = true;
  });
  clock.Add(follower, [&] { follower_ticks.push_back(clock.Now()); });
  clock.Advance(95);
  EXPECT_EQ(follower_ticks, (std::vector<std::int64_t>{70, 90}));
}

TEST(VirtualClock, DisabledTimersDoNotFire) {
  VirtualClock clock;
  Timer t{10, false};
  int ticks = 0;
  clock.Add(t, [&] { ++ticks; });
  clock.Advance(100);
  EXPECT_EQ(ticks, 0);
  t.enabled = true;
  clock.Advance(35);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace ddz
