// Connecting, and a server that goes away under a running backend.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/x11/x11_backend.h"
#include "recognition/client_layout.h"
#include "x_test_display.h"

// POSIX leaves this declaration to the program; the spawned server is given the test's own
// environment through it.
extern char** environ;

namespace ddz::testing {
namespace {

// One name is well formed but has no server behind it, the other cannot be parsed. Both must end
// in a null backend and a message.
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
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptor 3 becomes the pipe's write end, where -displayfd 3 makes the server
    // report the number it picked. No fixed number can then clash with a display already in use.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3",         "-screen",
                                     "0",    "640x480x24", "-nolisten", "tcp"};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // list ends with a null.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, a server that died early would give no end of file, and
    // the read below would wait forever.
    close(fds[1]);
    // The display number, then a line end, once the server takes connections.
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // The line end proves that the number is whole: "99" and a line end give ":99". If the spawn
    // fails or the pipe ends early, the display stays empty, which the test checks.
    if (c == '\n' && !number.empty()) display_ = ":" + number;
  }
  ~OwnXvfb() { Stop(); }
  OwnXvfb(const OwnXvfb&) = delete;
  OwnXvfb& operator=(const OwnXvfb&) = delete;

  const std::string& display() const { return display_; }
  // Waits for the process to end, so that the connection is dead when this returns. Clearing pid_
  // lets the destructor call it again after a test has done so.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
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
  EXPECT_EQ(backend->FindTopLevelWindow(kGameCaption), platform::kNoWindow);
  EXPECT_FALSE(backend->Connected());
  EXPECT_EQ(backend->WindowRect(0x200001), std::nullopt);
  backend->MoveAndKeepOnTop(0x200001, 1, 2);
  backend->CursorPos();
  platform::CaptureBracket bracket(*backend, platform::kNoWindow);
  EXPECT_EQ(backend->CaptureArea(), (platform::Size{}));
  // Starts as zeros, so 255 shows that the capture wrote white rather than leaving the buffer
  // alone.
  std::uint8_t pixel[4] = {};
  backend->Capture(0, 0, 1, 1, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 255);
  EXPECT_EQ(pixel[2], 255);
}

}  // namespace
}  // namespace ddz::testing
