// The one interface through which the counter uses the game client's window: finding and placing
// it, the cursor, and copying pixel blocks of its client area. Backends: picture (stored frames),
// x11 and win32, and the recording platform around any of them. The counter's own windows belong
// to their toolkit host (scene/window_host.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace ddz::platform {

// A top-level window of another program; kNoWindow while none is known.
using WindowHandle = std::uint64_t;
inline constexpr WindowHandle kNoWindow = 0;

// Why a capture bracket over a window cannot read the window's picture.
enum class ReadProblem : int {
  kNone,
  kGone,       // the window has gone: it will not be found again
  kNotShown,   // minimised or withdrawn
  kOffScreen,  // partly off the screen, where only what the screen shows can be read
  kFailed,     // the system refused the pixels
  kAllBlack,   // read, but black all over: what is read holds no picture of it
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Whether a top-level window of the caption searched for, whose client area has the size
  // `client`, is the one wanted.
  using WindowFilter = std::function<bool(WindowHandle window, Size client)>;
  // The first top-level window whose caption is exactly `caption` (UTF-8) and that `accept`
  // takes (any, when empty), or kNoWindow.
  virtual WindowHandle FindTopLevelWindowWhere(std::string_view caption,
                                               const WindowFilter& accept) = 0;
  WindowHandle FindTopLevelWindow(std::string_view caption) {
    return FindTopLevelWindowWhere(caption, {});
  }
  // The window's outer rectangle in screen pixels; nothing when the window is gone.
  virtual std::optional<Rect> WindowRect(WindowHandle window) = 0;
  // Moves the window's outer top-left corner to (x, y), keeps its size and keeps it above others.
  virtual void MoveAndKeepOnTop(WindowHandle window, int x, int y) = 0;
  virtual Point CursorPos() = 0;
  // The work areas of the monitors present (each monitor less the panels on it), the primary
  // first, in the screen pixels of WindowRect; empty when the backend cannot tell. Asked when the
  // game window is placed and when the monitors change, not on every tick.
  virtual std::vector<Rect> MonitorWorkAreas() { return {}; }

  // Capture bracket of one timer tick. Between Begin and End, Capture reads the client area of
  // `window` (the whole screen for kNoWindow) as it stands; a backend may take one snapshot at
  // Begin and serve every capture of the tick from it.
  virtual void BeginCapture(WindowHandle window) = 0;
  virtual void EndCapture() = 0;
  // Size of the area being read in this bracket.
  virtual Size CaptureArea() const = 0;
  // What keeps this bracket from reading the window's picture, as far as the backend can tell
  // when it begins (a read that failed in the last bracket counts until one works again).
  virtual ReadProblem CaptureProblem() const { return ReadProblem::kNone; }
  // Copies the w x h block at (x, y) into `bgra`, row by row from the top, four bytes per pixel:
  // blue, green, red, reserved. Pixels outside the area read white.
  virtual void Capture(int x, int y, int w, int h, std::uint8_t* bgra) = 0;

  // Whether a bracket over the window of the last one may read anything other than the last one
  // read: something drew over its area, the area moved, or the backend cannot tell (the default).
  virtual bool ScreenChangedSinceCapture() { return true; }
  // Waits until ScreenChangedSinceCapture() may answer true or `timeout_ms` has passed; returns at
  // once when it already does. Lets a live loop sleep while the game's table stands still.
  virtual void WaitForScreenChange(int timeout_ms) { (void)timeout_ms; }
};

// Holds the capture bracket for one scope, so that every path out of a tick releases it.
class CaptureBracket {
 public:
  CaptureBracket(Platform& platform, WindowHandle window) : platform_(platform) {
    platform_.BeginCapture(window);
  }
  ~CaptureBracket() { platform_.EndCapture(); }
  CaptureBracket(const CaptureBracket&) = delete;
  CaptureBracket& operator=(const CaptureBracket&) = delete;

 private:
  Platform& platform_;
};

}  // namespace ddz::platform
