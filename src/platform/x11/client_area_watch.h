// Where a window's client area is on the screen, and whether it shows. Asked of the server when
// it may have changed; otherwise known from the structure events of the window and of every
// window that holds it (a window manager's frames), so that a capture bracket over a window
// that stays in place costs no round trip.
#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

struct ClientArea {
  Point origin;  // root coordinates of the client area's top-left pixel
  Size size;
  friend bool operator==(const ClientArea&, const ClientArea&) = default;
};

class ClientAreaWatch {
 public:
  // `watch`: learn of changes from events; false asks the server every time.
  ClientAreaWatch(X11Connection& connection, bool watch) : connection_(connection), watch_(watch) {}

  // The client area of `window` while it shows; nothing when it has gone or does not show
  // (minimised, withdrawn, an ancestor unmapped). Served from the last answer while no event
  // since says the window, or anything holding it, moved, changed size, was shown or hidden,
  // reparented or destroyed.
  std::optional<ClientArea> Locate(xcb_window_t window);

  // The outer rectangle of `window` (its frame's, borders included), as OuterRect gives it,
  // served from the same answer; nothing when the window has gone.
  std::optional<Rect> OuterRect(xcb_window_t window);

  // Takes a structure event; true when it concerns the watched windows, whose place is then
  // asked again by the next Locate.
  bool Take(const xcb_generic_event_t& event);

  // Whether the window the last Locate asked about had gone (else it did not show).
  bool gone() const { return gone_; }

  // Round trips made so far to learn where a client area is.
  int queries() const { return queries_; }
  // Events so far that showed, hid, reparented or destroyed a watched window: after any of them
  // a window's picture is a new one.
  int shown_changes() const { return shown_changes_; }

 private:
  // Selects structure events on `window` and on each window holding it below the root.
  void Watch(xcb_window_t window);

  X11Connection& connection_;
  bool watch_;
  xcb_window_t window_ = XCB_NONE;     // the window watched_ holds, with its ancestors
  std::vector<xcb_window_t> watched_;  // below the root; empty when they are to be looked up
  xcb_window_t outer_ = XCB_NONE;      // the one of them that is a child of the root
  bool answered_ = false;              // the last answer holds: no event has made it doubtful
  bool holders_known_ = false;         // watched_ holds the window's ancestors as they are
  std::optional<ClientArea> answer_;
  std::optional<Rect> outer_rect_;
  int queries_ = 0;
  int shown_changes_ = 0;
  bool gone_ = false;
};

}  // namespace ddz::platform::x11
