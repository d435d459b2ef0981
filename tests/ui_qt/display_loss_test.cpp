// A warning from Qt on the event loop's thread, with the display's connection broken, runs the
// program's steps for a lost display at once, and only once; a warning while the connection
// holds, or from another thread, runs nothing.
#include "ui/qt/display_loss.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <stdexcept>
#include <thread>

namespace ddz::ui {
namespace {

TEST(DisplayLoss, AWarningWithTheConnectionBrokenRunsTheStepsOnce) {
  bool broken = false;
  int ran = 0;
  DisplayLoss loss([&] { return broken; }, [&] { ++ran; });
  qWarning("a warning while the display holds");
  EXPECT_EQ(ran, 0);

  broken = true;
  std::thread other([] { qWarning("a warning from another thread"); });
  other.join();
  EXPECT_EQ(ran, 0);

  qWarning("The connection broke");
  EXPECT_EQ(ran, 1);
  qWarning("again");
  loss.Lost();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(loss.HasRun());
}

TEST(DisplayLoss, TheProgramsOwnNoticeRunsTheStepsToo) {
  int ran = 0;
  DisplayLoss loss([] { return false; }, [&] { ++ran; });
  loss.Lost();
  loss.Lost();
  EXPECT_EQ(ran, 1);
}

TEST(DisplayLoss, OneAtATime) {
  DisplayLoss first([] { return false; }, [] {});
  EXPECT_THROW(DisplayLoss second([] { return false; }, [] {}), std::logic_error);
}

}  // namespace
}  // namespace ddz::ui
