// ddz_first_paint_probe: starts a program and times how long it takes until its top-level window
// of a given caption is mapped and then shows something other than one flat colour on the
// screen. Prints "mapped_ms painted_ms", then stops the program (SIGTERM) and waits for it.
// With --close-at, it instead presses the window's close button at window point (X, Y) half a
// second after the paint and also prints the time from the button's release to the program's
// end; FILE must have been written in that time.
//   ddz_first_paint_probe [--close-at X Y FILE] CAPTION PROGRAM [ARGS...]
// Exit status: 0 measured, 1 the window was not painted within 20 s, the program ended first, or
// the close did not end it cleanly with FILE written.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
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

// Runs xdotool with `args` and waits for it; false when it could not run or failed.
bool Xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The last time `path` was written, in nanoseconds since the epoch; nothing when it is missing.
std::optional<std::int64_t> WrittenAt(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

std::int64_t NowSinceEpochNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Presses the close button at window point (x, y) of `window` and waits for the program to end.
// The time from the button's release to the end, in milliseconds; nothing, with a message, when
// the program did not end cleanly or left `written` unwritten.
std::optional<double> CloseAndTime(pid_t pid, WindowHandle window, int x, int y,
                                   const std::string& written) {
  // The file dated back to the epoch, so that only a write from now on dates it again.
  const timespec epoch[2] = {{0, 0}, {0, 0}};
  utimensat(AT_FDCWD, written.c_str(), epoch, 0);
  // The counter sees the pointer on its hover tick: the pointer rests on the button first, and
  // the press is held as a player's would be.
  bool pressed = Xdotool(
      {"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y)});
  if (pressed) {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    pressed = Xdotool({"mousedown", "1"});
  }
  if (!pressed) {
    std::fprintf(stderr, "ddz_first_paint_probe: xdotool could not press the button\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
  }
  // A file system's times may run a clock tick behind the clock: 20 ms back is still "before".
  const std::int64_t pressed_ns = NowSinceEpochNs() - 20'000'000;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const Clock::time_point released = Clock::now();
  Xdotool({"mouseup", "1"});
  int status = 0;
  waitpid(pid, &status, 0);
  const Clock::time_point ended = Clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "ddz_first_paint_probe: the program did not end cleanly on its close\n");
    return std::nullopt;
  }
  const std::optional<std::int64_t> at = WrittenAt(written);
  if (!at || *at < pressed_ns) {
    std::fprintf(stderr, "ddz_first_paint_probe: %s was not written on close\n", written.c_str());
    return std::nullopt;
  }
  return Milliseconds(released, ended);
}

// The program's exit status once it has ended, nothing while it runs.
std::optional<int> Ended(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  struct CloseAt {
    int x, y;
    std::string written;
  };
  std::optional<CloseAt> close_at;
  if (argc > 4 && std::string(argv[1]) == "--close-at") {
    close_at = CloseAt{std::atoi(argv[2]), std::atoi(argv[3]), argv[4]};
    argc -= 4;
    argv += 4;
  }
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: ddz_first_paint_probe [--close-at X Y FILE] CAPTION PROGRAM [ARGS...]\n");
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

  std::optional<double> closed;
  bool close_failed = false;
  if (!ended && painted && close_at) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    closed = CloseAndTime(pid, window, close_at->x, close_at->y, close_at->written);
    close_failed = !closed;
  } else if (!ended) {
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
  if (close_failed) return 1;
  std::printf("%.1f %.1f", Milliseconds(start, *mapped), Milliseconds(start, *painted));
  if (closed) std::printf(" %.1f", *closed);
  std::printf("\n");
  return 0;
}
