// The platform on a Windows desktop: finds the game client's window by its caption, places it
// above other windows, and reads its client area through the window's own device context, in
// the client's own pixels at any display scaling and depth. The display mode is never changed.
// No Windows header is included here, so code using the backend builds without them.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace ddz::platform {

struct Win32Options {
  // Rows of the client area one BitBlt reads, on demand; 0 reads the whole area at a bracket's
  // first capture, one BitBlt for the whole tick. Each BitBlt from another program's window
  // costs a round trip under Wine and a read-back on a composited desktop, and a whole area is
  // slower than the probes one by one (bench/win32/): a tick reads the few bands it needs.
  int band_rows = 16;
};

class Win32Backend : public Platform {
 public:
  explicit Win32Backend(Win32Options options = {});
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  // BitBlts made so far to read pixels.
  int Blits() const;
  // Device contexts of windows (or of the screen) taken so far to read them.
  int DeviceContextsTaken() const;
  // True while a bracket reads in the DPI awareness of the window it reads (per-thread awareness
  // is there from Windows 10 1607 on).
  bool ReadsInWindowDpi() const;

  WindowHandle FindTopLevelWindowWhere(std::string_view caption,
                                       const WindowFilter& accept) override;
  std::optional<Rect> WindowRect(WindowHandle window) override;
  void MoveAndKeepOnTop(WindowHandle window, int x, int y) override;
  Point CursorPos() override;
  // Each monitor's work area (less its task bar).
  std::vector<Rect> MonitorWorkAreas() override;
  // A bracket reads the window's client area as the window draws it, through the window's DC:
  // one BitBlt copies each band of the area a capture needs into memory (or the whole area), and
  // every capture of the bracket is served from there. The DC is taken at the first capture and
  // kept for the brackets after it while they read the same window at the same client size. A
  // window gone, hidden or minimised reads white.
  void BeginCapture(WindowHandle window) override;
  void EndCapture() override;
  Size CaptureArea() const override;
  void Capture(int x, int y, int w, int h, std::uint8_t* bgra) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ddz::platform
