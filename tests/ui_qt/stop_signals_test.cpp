// SIGINT, SIGTERM and SIGHUP reach the program as a call on its event loop, and the handlers that
// were there before come back afterwards. Hang-ups ignored from the start (nohup) stay ignored.
#include "ui/qt/stop_signals.h"

#include <gtest/gtest.h>

#include <QTest>
#include <csignal>
#include <stdexcept>
#include <vector>

namespace ddz::ui {
namespace {

constexpr int kWaitMs = 5000;

extern "C" void EarlierHandler(int) {}

void (*CurrentHandler(int signal))(int) {
  struct sigaction current {};
  ::sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

TEST(StopSignals, EachStopSignalIsCalledBackFromTheEventLoop) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    std::signal(signal, EarlierHandler);
    {
      std::vector<int> received;
      StopSignals stop([&](int s) { received.push_back(s); });
      ASSERT_EQ(std::raise(signal), 0);
      // Not from inside the signal handler: only once the loop runs.
      EXPECT_TRUE(received.empty());
      EXPECT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, kWaitMs));
      EXPECT_EQ(received, std::vector<int>{signal});
    }
    EXPECT_EQ(CurrentHandler(signal), &EarlierHandler);
    std::signal(signal, SIG_DFL);
  }
}

TEST(StopSignals, HangUpsIgnoredFromTheStartStayIgnored) {
  std::signal(SIGHUP, SIG_IGN);
  {
    StopSignals stop([](int) {});
    EXPECT_EQ(CurrentHandler(SIGHUP), SIG_IGN);
  }
  EXPECT_EQ(CurrentHandler(SIGHUP), SIG_IGN);
  std::signal(SIGHUP, SIG_DFL);
}

TEST(StopSignals, OneAtATime) {
  StopSignals first([](int) {});
  EXPECT_THROW(StopSignals second([](int) {}), std::logic_error);
}

}  // namespace
}  // namespace ddz::ui
