// The host's tests run inside one QApplication on the display the test command started, once the
// window manager the run asked for (if any) manages windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "x_test_display.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  {
    ddz::testing::XTestDisplay display;
    if (!display.ok() || !display.WaitForExpectedWindowManager()) {
      std::fprintf(stderr, "no display, or not the window manager asked for\n");
      return 1;
    }
  }
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
