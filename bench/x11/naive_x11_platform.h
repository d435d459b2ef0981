// The baseline the X11 backend is measured against: every capture is its own GetImage round trip
// on the game window, with no shared memory and nothing kept between probes.
#pragma once

#include <xcb/xcb.h>

#include "platform/platform.h"

namespace ddz::bench {

class NaiveX11Platform : public platform::Platform {
 public:
  explicit NaiveX11Platform(xcb_connection_t* connection) : connection_(connection) {}

  int captures() const { return captures_; }

  platform::WindowHandle FindTopLevelWindowWhere(std::string_view, const WindowFilter&) override {
    return 0;
  }
  std::optional<platform::Rect> WindowRect(platform::WindowHandle) override { return {}; }
  void MoveAndKeepOnTop(platform::WindowHandle, int, int) override {}
  platform::Point CursorPos() override { return {}; }
  // Learns the client area's size, as a device context would.
  void BeginCapture(platform::WindowHandle window) override;
  void EndCapture() override {}
  platform::Size CaptureArea() const override { return area_; }
  void Capture(int x, int y, int w, int h, std::uint8_t* bgra) override;

 private:
  xcb_connection_t* connection_;
  xcb_window_t window_ = XCB_NONE;
  platform::Size area_;
  int captures_ = 0;
};

}  // namespace ddz::bench
