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

// A live loop that woke late reads the screen once: a settle counted over reads made in the same
// instant would count a half-painted play.
TEST(VirtualClock, CatchingUpFiresALateTimerOnceAndRestartsItsPeriod) {
  VirtualClock clock;
  Timer fast{20, true};
  Timer slow{1000, true};
  std::vector<std::string> fired;
  clock.Add(fast, [&] { fired.push_back("f" + std::to_string(clock.Now())); });
  clock.Add(slow, [&] { fired.push_back("s" + std::to_string(clock.Now())); });
  clock.CatchUpTo(15);
  EXPECT_TRUE(fired.empty());
  clock.CatchUpTo(130);  // fast missed five periods
  clock.CatchUpTo(160);
  clock.CatchUpTo(175);  // due at 170: late by less than a period, it keeps its phase
  EXPECT_EQ(fired, (std::vector<std::string>{"f130", "f150", "f170"}));
}

TEST(VirtualClock, NextDueCanLeaveRestingTimersOut) {
  VirtualClock clock;
  Timer fast{20, true};
  Timer slow{1000, true};
  clock.Add(fast, [] {});
  clock.Add(slow, [] {});
  const Timer* resting[] = {&fast};
  EXPECT_EQ(clock.NextDue(), 20);
  EXPECT_EQ(clock.NextDueExcept(resting), 1000);
  const Timer* all[] = {&fast, &slow};
  EXPECT_EQ(clock.NextDueExcept(all), std::nullopt);
}

}  // namespace
}  // namespace ddz
