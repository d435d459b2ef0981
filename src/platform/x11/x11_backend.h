// The platform on a live X display: finds and places the game client's window through the
// window manager (EWMH) when one runs, and reads what the screen shows over the client area.
// No X header is included here, so code using the backend builds without them.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

struct xcb_connection_t;

namespace ddz::platform {

// Whether another client's connection to the X server (the toolkit's) has broken.
bool XcbConnectionBroken(xcb_connection_t* connection);

struct X11Options {
  // Read pixels through MIT-SHM where the server offers it; false always reads them in replies.
  bool use_shm = true;
  // Height of the full-width bands a capture bracket reads from the server on demand.
  int band_rows = 16;
  // Learn from the DAMAGE extension, where the server offers it, which parts of the screen
  // changed, and serve a bracket again the bands of the last one that nothing has drawn over;
  // false reads every bracket afresh.
  bool use_damage = true;
  // Read the game window's own picture through the Composite extension, where the server offers
  // it, whatever covers the window; false reads what the screen shows over it.
  bool use_composite = true;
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
  // True when brackets reuse bands that nothing has drawn over since they were read.
  bool UsesDamage() const;
  // True when a game window is read through its own picture (Composite), not the screen.
  bool ReadsWindowPictures() const;
  // Rectangles of pixels asked of the server so far, and the round trips they took: the bands
  // a resumed bracket brings together take one.
  int ServerReads() const;
  int PixelRoundTrips() const;
  // Round trips made so far to learn where the game window's client area is and whether it shows.
  int PlaceQueries() const;
  // Searches for a window by caption that asked the server: with DAMAGE, an answer is kept while
  // events say it still holds.
  int WindowSearches() const;

  WindowHandle FindTopLevelWindowWhere(std::string_view caption,
                                       const WindowFilter& accept) override;
  std::optional<Rect> WindowRect(WindowHandle window) override;
  void MoveAndKeepOnTop(WindowHandle window, int x, int y) override;
  Point CursorPos() override;
  // RandR's monitors, each less the window manager's panels.
  std::vector<Rect> MonitorWorkAreas() override;
  // A bracket reads the window's own picture under Composite (covered, off the screen or on a
  // rootless Xwayland alike), else what the screen shows over its client area (windows covering
  // it included), in bands read when first needed. With DAMAGE, a band read in an earlier
  // bracket serves again while the area stays in place and nothing has drawn over the band's
  // rows, and where the area is, is learnt from events: a bracket over an unchanged area asks
  // the server nothing. The server sends its events whenever it has finished a piece of work,
  // so such a bracket shows the window as it stood then.
  void BeginCapture(WindowHandle window) override;
  void EndCapture() override;
  Size CaptureArea() const override;
  ReadProblem CaptureProblem() const override;
  void Capture(int x, int y, int w, int h, std::uint8_t* bgra) override;
  // With DAMAGE: false while nothing has drawn over the area of the last bracket and it has not
  // moved, and the wait sleeps on the connection until an event says otherwise.
  bool ScreenChangedSinceCapture() override;
  // The connection's socket, readable when the server has sent something: a toolkit's event loop
  // watches it in place of WaitForScreenChange and calls TakeEvents when it is readable.
  int EventFd() const;
  // Reads the events queued so far; what the screen reports drawn drops the bands it covers.
  void TakeEvents();
  void WaitForScreenChange(int timeout_ms) override;

 private:
  struct State;
  explicit X11Backend(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace ddz::platform
