// The Qt clock follows the virtual clock's rules on a real event loop. Only order and counts are
// checked: "it fired", "it fired in this order", "it did not fire within many periods".
#include "ui/qt/qt_clock.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

namespace ddz::ui {
namespace {

constexpr int kWaitMs = 5000;

TEST(QtClock, TimersDueTogetherFireInTheOrderAdded) {
  QtClock clock;
  Timer first{20, true};
  Timer second{20, true};
  std::string fired;
  clock.Add(first, [&] { fired += "a"; });
  clock.Add(second, [&] { fired += "b"; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired.size() >= 8; }, kWaitMs));
  EXPECT_EQ(fired.substr(0, 8), "abababab");
}

TEST(QtClock, ATimerSwitchedOnInAHandlerStartsThen) {
  QtClock clock;
  Timer starter{30, true};
  Timer follower{20, false};
  std::string fired;
  clock.Add(starter, [&] {
    fired += "s";
    starter.enabled = false;
    follower.enabled = true;
  });
  clock.Add(follower, [&] { fired += "f"; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired.size() >= 4; }, kWaitMs));
  EXPECT_EQ(fired.substr(0, 4), "sfff");
}

TEST(QtClock, ATimerSwitchedOffInAHandlerStops) {
  QtClock clock;
  Timer fast{10, true};
  Timer stopper{40, true};
  int fast_ticks = 0;
  int fast_ticks_when_stopped = -1;
  clock.Add(fast, [&] { ++fast_ticks; });
  clock.Add(stopper, [&] {
    fast.enabled = false;
    stopper.enabled = false;
    fast_ticks_when_stopped = fast_ticks;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return fast_ticks_when_stopped >= 0; }, kWaitMs));
  QTest::qWait(20 * fast.interval_ms);
  EXPECT_EQ(fast_ticks, fast_ticks_when_stopped);
}

TEST(QtClock, ATimerSwitchedOffOutsideAnyHandlerNoLongerTicks) {
  // Code that is not a tick handler switched it off and nobody synced since.
  QtClock clock;
  Timer timer{10, true};
  int ticks = 0;
  clock.Add(timer, [&] { ++ticks; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, kWaitMs));
  timer.enabled = false;
  const int ticks_when_off = ticks;
  QTest::qWait(20 * timer.interval_ms);
  EXPECT_EQ(ticks, ticks_when_off);
}

TEST(QtClock, SyncingAgainKeepsARunningTimersPhase) {
  // A host syncs after every pointer move: were that to restart running timers, a timer with a
  // period longer than the gaps between moves would never fire.
  QtClock clock;
  Timer timer{100, true};
  int ticks = 0;
  clock.Add(timer, [&] { ++ticks; });
  QTimer pointer_moves;
  QObject::connect(&pointer_moves, &QTimer::timeout, [&] { clock.Sync(); });
  pointer_moves.start(5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, kWaitMs));
}

TEST(QtClock, ANewIntervalCountsFromTheNextTick) {
  QtClock clock;
  Timer timer{10, true};
  int ticks = 0;
  clock.Add(timer, [&] {
    if (++ticks == 2) timer.interval_ms = 60'000;
  });
  // The tick after the change still comes at the old period; then the long one starts.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, kWaitMs));
  QTest::qWait(20 * 10);
  EXPECT_EQ(ticks, 3);
}

TEST(QtClock, ASwitchedOffTimerNeverFires) {
  QtClock clock;
  Timer off{10, false};
  Timer on{10, true};
  int off_ticks = 0;
  int on_ticks = 0;
  clock.Add(off, [&] { ++off_ticks; });
  clock.Add(on, [&] { ++on_ticks; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return on_ticks >= 20; }, kWaitMs));
  EXPECT_EQ(off_ticks, 0);
}

// Resting timers do not tick while their ticks need not read; a rest that lasts until a change
// ends on a Sync that finds it over, and one limited to a few ticks ends by itself. Either way
// the ticks that passed are counted and the timer fires at once.
TEST(QtClock, RestingTimersStopUntilAChangeOrTheTickThatMustRead) {
  QtClock clock;
  Timer reader{10, true};
  Timer other{10, true};
  int reads = 0;
  int other_ticks = 0;
  int restable = 0;
  std::vector<int> rested;
  clock.Add(reader, [&] { ++reads; });
  clock.Add(other, [&] { ++other_ticks; });
  const Timer* resting[] = {&reader};
  clock.SetRest(
      {std::begin(resting), std::end(resting)}, [&] { return restable; },
      [&](int ticks) { rested.push_back(ticks); });
  // What ends a rest is listened for only while one lasts: the listener hears each begin and end.
  std::vector<bool> rest_changes;
  clock.SetRestListener([&](bool now_resting) {
    EXPECT_EQ(clock.resting(), now_resting);
    rest_changes.push_back(now_resting);
  });

  restable = 1 << 30;  // until something changes
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rested.empty() || reads > 0; }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock.resting(); }, kWaitMs));
  EXPECT_EQ(rest_changes, std::vector<bool>{true});
  const int reads_at_rest = reads;
  const int other_at_rest = other_ticks;
  QTest::qWait(30 * reader.interval_ms);
  EXPECT_EQ(reads, reads_at_rest) << "resting";
  EXPECT_GT(other_ticks, other_at_rest + 5) << "the other timer does not rest";
  EXPECT_TRUE(rested.empty());

  restable = 0;  // the screen changed
  clock.Sync();
  ASSERT_EQ(rested.size(), 1U);
  EXPECT_GE(rested[0], 20) << "the ticks that passed, counted";
  EXPECT_EQ(reads, reads_at_rest + 1) << "fired at once";
  EXPECT_EQ(rest_changes, (std::vector<bool>{true, false}));

  // Three ticks may pass unread: the fourth reads, by itself, and counts three.
  restable = 3;
  ASSERT_TRUE(QTest::qWaitFor([&] { return rested.size() == 2; }, kWaitMs));
  EXPECT_EQ(rested[1], 3);
  // The tick that ends it may begin the next rest at once.
  ASSERT_GE(rest_changes.size(), 4U);
  EXPECT_EQ(std::vector<bool>(rest_changes.begin(), rest_changes.begin() + 4),
            (std::vector<bool>{true, false, true, false}))
      << "a rest of three ticks ends by itself, and is heard to";
  restable = 0;
  const int reads_after = reads;
  ASSERT_TRUE(QTest::qWaitFor([&] { return reads > reads_after + 3; }, kWaitMs)) << "ticks again";
}

}  // namespace
}  // namespace ddz::ui
