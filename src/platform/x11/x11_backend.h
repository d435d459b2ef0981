// The platform on a live X display: finds and places the game client's window through the
// window manager (EWMH) when one runs, and reads what the screen shows over the client area.
// No X header is included here, so code using the backend builds without them.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace ddz::platform {

struct X11Options {
  // Read pixels through MIT-SHM where the server offers it; false always reads them in replies.
  bool use_shm = true;
  // Height of the full-width bands a capture bracket reads from the server on demand.
  int band_rows = 16;
};

class X11Backend : public Platform {
 public:
  // Connects to `display_name` (empty: $DISPLAY). Null, with `error` saying why, when there is
  // no such display or its screen cannot be read.
  static std::unique_ptr<X11Backend> Connect(const std::string& display_name, std::string& error,
                                             X11Options options = {});
  ~X11Backend() override;
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;

  // False once the connection to the server is lost; every call then finds and reads nothing.
  bool Connected() const;
  bool UsesSharedMemory() const;
  // Round trips made so far to read pixels from the server.
  int ServerReads() const;

  WindowHandle FindTopLevelWindow(std::string_view caption) override;
  std::optional<Rect> WindowRect(WindowHandle window) override;
  void MoveAndKeepOnTop(WindowHandle window, int x, int y) override;
  Point CursorPos() override;
  // Translucency of an X window is fixed when its toolkit creates it (an ARGB visual), so there
  // is nothing to change afterwards.
  // Asks the window manager to move the window with the pointer (_NET_WM_MOVERESIZE). Without a
  // window manager that offers it, nothing happens.
  void BeginCapture(WindowHandle window) override;
  void EndCapture() override;
  Size CaptureArea() const override;
  void Capture(int x, int y, int w, int h, std::uint8_t* bgra) override;

 private:
  struct State;
  explicit X11Backend(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace ddz::platform
