// A backend and the tests' own connection on the display the test run was started with.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/x11/x11_backend.h"
#include "recognition/client_layout.h"
#include "x_test_display.h"

namespace ddz::testing {

inline const std::string kCaption = kClient153.caption;

class X11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_.ok()) << "no X display: run through with_xvfb.sh";
    ASSERT_TRUE(x_.WaitForExpectedWindowManager())
        << "the window manager named in DDZ_X11_WM did not show up (or one runs unasked)";
    std::string error;
    backend_ = platform::X11Backend::Connect("", error);
    ASSERT_NE(backend_, nullptr) << error;
  }

  bool managed() { return x_.HasWindowManager(); }

  XTestDisplay x_;
  std::unique_ptr<platform::X11Backend> backend_;
};

}  // namespace ddz::testing
