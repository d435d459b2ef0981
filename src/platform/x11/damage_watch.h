// What changed, from the X DAMAGE extension, so that pixels read earlier can be served again
// where nothing has drawn over them since. A damage object on the root window reports every
// drawing that reaches the screen, whichever window it was drawn into; one on a window, every
// drawing into that window's own picture.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <memory>
#include <optional>

#include "platform/geometry.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

class DamageWatch {
 public:
  // Watches `drawable` (the root window when none is given). Null when the server offers no
  // DAMAGE extension or refuses the damage object; `quiet` leaves the log alone then.
  static std::unique_ptr<DamageWatch> Start(X11Connection& connection,
                                            xcb_drawable_t drawable = XCB_NONE, bool quiet = false);
  ~DamageWatch();
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  // The rectangle `event` reports drawn over, in the drawable's coordinates (the screen's for
  // the root), when it is one of this watch's reports.
  std::optional<Rect> Changed(const xcb_generic_event_t& event) const;

  // The drawable watched.
  xcb_drawable_t drawable() const { return drawable_; }

  // Empties the server's record of what changed. Reports do not depend on it (every drawing is
  // reported as it happens); emptying it keeps the server's bookkeeping small.
  void Clear();

 private:
  explicit DamageWatch(X11Connection& connection) : connection_(connection) {}

  X11Connection& connection_;
  xcb_damage_damage_t damage_ = XCB_NONE;
  xcb_drawable_t drawable_ = XCB_NONE;
  std::uint8_t notify_event_ = 0;  // the response type of this extension's notify event
};

}  // namespace ddz::platform::x11
