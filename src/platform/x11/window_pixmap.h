// A window's own picture through the Composite extension: the window is redirected (automatic
// redirection, which the server composites to the screen itself, so no compositing manager is
// needed and one that runs is not disturbed) and its backing pixmap named, so that its pixels
// can be read whether the window is covered, partly off the screen or on a rootless Xwayland
// whose root window holds no picture.
#pragma once

#include <xcb/composite.h>
#include <xcb/xcb.h>

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

class WindowPixmap {
 public:
  // Null, with `why` saying so, when the server offers no Composite of version 0.2 or later
  // (the first to name a window's pixmap).
  static std::unique_ptr<WindowPixmap> Start(X11Connection& connection, std::string& why);
  ~WindowPixmap();
  WindowPixmap(const WindowPixmap&) = delete;
  WindowPixmap& operator=(const WindowPixmap&) = delete;

  // Redirects `window`, in place of the last one; false when the server refuses.
  bool Redirect(xcb_window_t window);
  // Names the picture the redirected window has now. The server gives a window a new picture
  // each time it is shown or changes size, so this is asked again then. False when the window
  // does not show (minimised, withdrawn, gone), is of another depth than the screen, or the
  // server refuses.
  bool Name();
  // Frees the picture and gives the window back to the server's usual drawing.
  void Release();

  xcb_window_t window() const { return window_; }
  xcb_pixmap_t pixmap() const { return pixmap_; }
  // The pixmap's size; its picture holds the window's border too, `border` pixels wide.
  Size size() const { return size_; }
  int border() const { return border_; }

 private:
  explicit WindowPixmap(X11Connection& connection) : connection_(connection) {}
  void FreePixmap();

  X11Connection& connection_;
  xcb_window_t window_ = XCB_NONE;  // redirected by us
  xcb_pixmap_t pixmap_ = XCB_NONE;
  Size size_;
  int border_ = 0;
};

}  // namespace ddz::platform::x11
