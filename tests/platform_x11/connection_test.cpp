// Connecting, and a server that goes away under a running backend.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/x11/x11_backend.h"
#include "recognition/client_layout.h"
#include "x_test_display.h"

namespace ddz::testing {
namespace {

TEST(X11ConnectTest, AnUnreachableDisplayIsReported) {
  for (const std::string name : {":4095", "not a display name"}) {
    std::string error;
    EXPECT_EQ(platform::X11Backend::Connect(name, error), nullptr) << name;
    EXPECT_NE(error.find("cannot connect"), std::string::npos) << error;
  }
}

// An X server of the test's own, which the test can take away.
class OwnXvfb {
 public:
  OwnXvfb() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24",
                                 "-nolisten", "tcp"},
        ChildStreams{.stderr_path = "/dev/null", .fd3 = fds[1]});
    close(fds[1]);
    // The display number, then a line end, once the server takes connections.
    std::string number;
    char c = 0;
    while (server_->started() && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (c == '\n' && !number.empty()) display_ = ":" + number;
  }
  ~OwnXvfb() { Stop(); }
  OwnXvfb(const OwnXvfb&) = delete;
  OwnXvfb& operator=(const OwnXvfb&) = delete;

  const std::string& display() const { return display_; }
  void Stop() {
    if (!server_) return;
    server_->Signal(SIGTERM);
    server_->Wait(std::chrono::seconds(10));
    server_.reset();  // kills a server that did not end on the signal
  }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

TEST(X11ConnectTest, AServerThatGoesAwayLeavesABackendThatFindsAndReadsNothing) {
  OwnXvfb server;
  ASSERT_FALSE(server.display().empty()) << "could not start a second Xvfb";
  std::string error;
  auto backend = platform::X11Backend::Connect(server.display(), error);
  ASSERT_NE(backend, nullptr) << error;
  server.Stop();

  // Every call must return, whatever it finds; SIGPIPE would end the test process.
  EXPECT_EQ(backend->FindTopLevelWindow(kClient153.caption), platform::kNoWindow);
  EXPECT_FALSE(backend->Connected());
  EXPECT_EQ(backend->WindowRect(0x200001), std::nullopt);
  backend->MoveAndKeepOnTop(0x200001, 1, 2);
  backend->CursorPos();
  platform::CaptureBracket bracket(*backend, platform::kNoWindow);
  EXPECT_EQ(backend->CaptureArea(), (platform::Size{}));
  std::uint8_t pixel[4] = {};
  backend->Capture(0, 0, 1, 1, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 255);
  EXPECT_EQ(pixel[2], 255);
}

}  // namespace
}  // namespace ddz::testing
