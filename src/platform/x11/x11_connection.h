// One connection to an X server with what every part of the backend needs from it: the screen,
// the EWMH atoms and the layout of the screen's pixels.
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/x11/pixel_format.h"

namespace ddz::platform::x11 {

class X11Connection {
 public:
  // Connects to `display_name` (empty: $DISPLAY). Null, with `error` set, when that fails.
  static std::unique_ptr<X11Connection> Open(const std::string& display_name, std::string& error);
  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  xcb_connection_t* get() const { return connection_; }
  xcb_ewmh_connection_t* ewmh() { return &ewmh_; }
  int screen_number() const { return screen_number_; }
  xcb_window_t root() const { return screen_->root; }
  int screen_width() const { return screen_->width_in_pixels; }
  int screen_height() const { return screen_->height_in_pixels; }
  int depth() const { return screen_->root_depth; }
  const PixelFormat& pixel_format() const { return pixel_format_; }

  // False once the server is gone or the stream broke; nothing can be asked after that. The first
  // call to find it so reports why.
  bool Alive() const;
  // Takes the events and the errors of unchecked requests that have queued up, handing each to
  // `handle` when there is one.
  void DrainEvents(const std::function<void(const xcb_generic_event_t&)>& handle = nullptr);

  // Asks for `mask`'s events on `window` on behalf of `owner`, in place of what that owner asked
  // before; 0 withdraws its request. A client has one event mask per window, so the window is
  // given what all owners ask for together.
  void SelectEvents(xcb_window_t window, const void* owner, std::uint32_t mask);

 private:
  X11Connection() = default;

  xcb_connection_t* connection_ = nullptr;
  xcb_ewmh_connection_t ewmh_{};
  bool ewmh_ready_ = false;
  int screen_number_ = 0;
  xcb_screen_t* screen_ = nullptr;
  PixelFormat pixel_format_;
  std::map<xcb_window_t, std::map<const void*, std::uint32_t>> selections_;
  mutable bool loss_reported_ = false;
};

// What xcb_connection_has_error's code means, in a few words.
std::string ConnectionErrorText(int code);

}  // namespace ddz::platform::x11
