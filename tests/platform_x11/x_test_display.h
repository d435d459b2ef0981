// The tests' own connection to the X display: makes, paints, moves and destroys windows the way
// another program would, independently of the backend under test.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture/picture.h"

namespace ddz::testing {

// Polls `done` every few milliseconds until it holds or `timeout` passes; returns its last value.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

class XTestDisplay {
 public:
  XTestDisplay();  // connects to $DISPLAY; check ok()
  ~XTestDisplay();
  XTestDisplay(const XTestDisplay&) = delete;
  XTestDisplay& operator=(const XTestDisplay&) = delete;

  bool ok() const { return connection_ != nullptr && xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* get() const { return connection_; }
  xcb_window_t root() const { return screen_->root; }
  int depth() const { return screen_->root_depth; }
  int screen_width() const { return screen_->width_in_pixels; }
  int screen_height() const { return screen_->height_in_pixels; }
  platform::Size screen_size() const {
    return {screen_->width_in_pixels, screen_->height_in_pixels};
  }

  // Whether an EWMH window manager has announced itself on the root window.
  bool HasWindowManager();
  // Waits for the window manager the test run was started with ($DDZ_X11_WM), if any.
  bool WaitForExpectedWindowManager();

  // A window with its client area at (x, y) (the manager may place its frame around that),
  // filled with `fill`, its caption set as both _NET_WM_NAME and WM_NAME unless empty, mapped,
  // and returned once it shows.
  xcb_window_t CreateWindow(platform::Rect client, const std::string& caption,
                            platform::Bgr fill = platform::kBlack);
  // A window created, named but not mapped.
  xcb_window_t CreateUnmappedWindow(platform::Rect client, const std::string& caption);
  // A 10 x 10 window at the top-left corner of `parent`, named and mapped.
  xcb_window_t CreateChildWindow(xcb_window_t parent, const std::string& caption);
  void Map(xcb_window_t window);
  // The window manager will leave the window alone (set before mapping it).
  void SetOverrideRedirect(xcb_window_t window);
  bool WaitViewable(xcb_window_t window);
  bool IsViewable(xcb_window_t window);
  void SetNetWmName(xcb_window_t window, const std::string& utf8);
  // WM_NAME alone, with the given property type (STRING for Latin-1, or UTF8_STRING).
  void SetWmName(xcb_window_t window, const std::string& bytes, bool utf8_type);
  void Destroy(xcb_window_t window);

  // Makes `picture` the window's contents; the server redraws it from then on by itself.
  void Paint(xcb_window_t window, const platform::Picture& picture);
  // Draws a filled rectangle (window coordinates) into the window, as its program would draw;
  // the window's background, shown again after it is uncovered, stays as it was.
  void FillRect(xcb_window_t window, platform::Rect area, platform::Bgr colour);
  // The pixel value of `colour` on this screen (channels cut to the screen's bits).
  std::uint32_t PixelValue(platform::Bgr colour) const;

  // A move as the user would make it: the window's own configure request, which a window
  // manager applies to its frame.
  void MoveClient(xcb_window_t window, int x, int y);
  void Raise(xcb_window_t window);
  // The root's children, bottom to top, and the one among them holding `window`.
  std::vector<xcb_window_t> Stacking();
  std::optional<xcb_window_t> TopLevelOf(xcb_window_t window);
  // The window's client area in root coordinates.
  std::optional<platform::Rect> ClientRect(xcb_window_t window);

  // What a user asks of the window manager for another program's window, as a pager or a
  // taskbar sends it (x_test_display_requests.cpp): keep it above the others, iconify it, and
  // map it again and make it the active window.
  void KeepAbove(xcb_window_t window);
  void Iconify(xcb_window_t window);
  void Restore(xcb_window_t window);
  // The windows of other programs named `caption` (_NET_WM_NAME) with a client area of `size`:
  // the root's children and, under a window manager, their frames' children.
  std::vector<xcb_window_t> ClientsNamed(const std::string& caption, platform::Size size);

  // The frame a window manager put around the window: left, right, top, bottom.
  std::optional<std::array<int, 4>> FrameExtents(xcb_window_t window);
  void WarpPointer(int x, int y);
  xcb_atom_t Atom(const char* name);
  // Whether the server offers the extension called `name`.
  bool HasExtension(const char* name);

  // Waits until the server has handled every request sent so far.
  void Sync();

 private:
  // Destroys the windows and waits until a window manager has taken their frames away.
  void DestroyWindows(std::vector<xcb_window_t> windows);

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  const xcb_visualtype_t* visual_ = nullptr;
  std::vector<xcb_window_t> windows_;
  std::vector<xcb_pixmap_t> pixmaps_;
};

}  // namespace ddz::testing
