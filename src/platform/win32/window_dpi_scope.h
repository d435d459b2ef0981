// Reading a window in its own pixels whatever the display's scaling: for the life of a scope the
// calling thread takes the DPI awareness of the window it reads. A client that is not DPI aware
// is then measured and copied at the size it draws itself, not as the system stretches it on a
// scaled monitor. Windows before 10 (1607) have no per-thread awareness; there the scope does
// nothing, and the functions are looked up at run time so that the program still starts there.
#pragma once

#include <windows.h>

namespace ddz::platform::win32 {

// The DPI awareness `window` was made in, fixed for its life; null for a handle of no window or
// where the system has no per-thread awareness.
DPI_AWARENESS_CONTEXT WindowDpiContext(HWND window);

class WindowDpiScope {
 public:
  // Takes the awareness `context` (one WindowDpiContext gave) when it is not null.
  explicit WindowDpiScope(DPI_AWARENESS_CONTEXT context);
  explicit WindowDpiScope(HWND window) : WindowDpiScope(WindowDpiContext(window)) {}
  ~WindowDpiScope();
  WindowDpiScope(const WindowDpiScope&) = delete;
  WindowDpiScope& operator=(const WindowDpiScope&) = delete;

  // True when the thread was switched to the window's awareness (and is switched back at the end).
  bool switched() const { return previous_ != nullptr; }

 private:
  DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

// True when this system offers per-thread DPI awareness.
bool HasPerThreadDpiAwareness();

}  // namespace ddz::platform::win32
