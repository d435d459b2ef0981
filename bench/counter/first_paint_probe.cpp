// ddz_first_paint_probe: starts a program and times how long it takes until its top-level window
// of a given caption is mapped and then shows something other than one flat colour on the
// screen. Prints "mapped_ms painted_ms", then stops the program (SIGTERM) and waits for it.
//   ddz_first_paint_probe CAPTION PROGRAM [ARGS...]
// Exit status: 0 measured, 1 the window was not painted within 20 s or the program ended first.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/x11_backend.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using ddz::platform::kNoWindow;
using ddz::platform::WindowHandle;

// Short enough to place the first paint within a couple of milliseconds, long enough to leave
// the processor to the program being timed.
constexpr auto kPollInterval = std::chrono::milliseconds(2);
constexpr auto kGiveUpAfter = std::chrono::seconds(20);

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

bool IsViewable(xcb_connection_t* c, WindowHandle window) {
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
      xcb_get_window_attributes_reply(
          c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(window)), nullptr),
      &std::free);
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Whether the screen over the window's client area holds more than one colour: a new window shows
// what lay under it (here the bare, flat root) until the program paints it.
bool ShowsMoreThanOneColour(ddz::platform::X11Backend& x, WindowHandle window) {
  ddz::platform::CaptureBracket bracket(x, window);
  const ddz::platform::Size area = x.CaptureArea();
  if (area.width <= 0 || area.height <= 0) return false;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width) * area.height);
  x.Capture(0, 0, area.width, area.height, reinterpret_cast<std::uint8_t*>(pixels.data()));
  for (const std::uint32_t p : pixels) {
    // The fourth byte is reserved and carries nothing.
    if ((p & 0xFFFFFFu) != (pixels[0] & 0xFFFFFFu)) return true;
  }
  return false;
}

// The program's exit status once it has ended, nothing while it runs.
std::optional<int> Ended(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ddz_first_paint_probe CAPTION PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string caption = argv[1];

  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
    std::perror(argv[2]);
    return 2;
  }
  // Connected after the start so that nothing of the probe's own delays the program.
  std::string error;
  auto backend = ddz::platform::X11Backend::Connect("", error);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (!backend || xcb_connection_has_error(c) != 0) {
    std::fprintf(stderr, "ddz_first_paint_probe: no X display: %s\n", error.c_str());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 2;
  }

  WindowHandle window = kNoWindow;
  std::optional<Clock::time_point> mapped, painted;
  std::optional<int> ended;
  while (!painted && Clock::now() - start < kGiveUpAfter) {
    if ((ended = Ended(pid))) break;
    if (window == kNoWindow) window = backend->FindTopLevelWindow(caption);
    if (window != kNoWindow && !mapped && IsViewable(c, window)) mapped = Clock::now();
    if (mapped && ShowsMoreThanOneColour(*backend, window)) painted = Clock::now();
    if (!painted) std::this_thread::sleep_for(kPollInterval);
  }

  if (!ended) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "ddz_first_paint_probe: %s did not end cleanly on SIGTERM\n", argv[2]);
    }
  }
  xcb_disconnect(c);
  if (!painted) {
    std::fprintf(stderr, "ddz_first_paint_probe: no painted window \"%s\" (%s)\n", caption.c_str(),
                 ended ? "the program ended" : "gave up waiting");
    return 1;
  }
  std::printf("%.1f %.1f\n", Milliseconds(start, *mapped), Milliseconds(start, *painted));
  return 0;
}
