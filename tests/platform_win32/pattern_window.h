// A top-level window of the test's own whose client area shows a known pattern, each pixel's
// colour a function of its place, so that a capture can be checked cell by cell.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace ddz::testing {

// The pattern's colour at (x, y) of the client area.
platform::Bgr PatternAt(int x, int y);

class PatternWindow {
 public:
  // Shows a window captioned `caption` (UTF-16) with a client area of `client` pixels at screen
  // position (x, y), created in the DPI awareness `awareness` (the thread's own when null).
  PatternWindow(const std::wstring& caption, platform::Size client, int x = 50, int y = 50,
                DPI_AWARENESS_CONTEXT awareness = nullptr);
  ~PatternWindow();
  PatternWindow(const PatternWindow&) = delete;
  PatternWindow& operator=(const PatternWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  platform::Size client() const { return client_; }
  void Destroy();

 private:
  // Makes the pattern `client` pixels large.
  void Paint(platform::Size client);
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
  platform::Size client_;
  std::vector<std::uint8_t> bgra_;
};

// The caption of the pattern window ddz_win32_pattern_window.exe shows, another program's window.
constexpr const char* kOtherProgramCaption = "斗地主1.53 another program";

// Handles the messages waiting for this thread's windows.
void PumpMessages();

// Handles this thread's messages as they come until `done` answers true, for at most about
// `limit_ms`; gives what `done` answers last. For what a window manager does in its own time.
bool PumpUntil(const std::function<bool()>& done, int limit_ms = 3000);

}  // namespace ddz::testing
