// What changed on the screen, from the X DAMAGE extension: a damage object on the root window
// reports every drawing that reaches the screen, whichever window it was drawn into, so that
// pixels read earlier can be served again where nothing has drawn over them since.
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
  // Null when the server offers no DAMAGE extension or refuses the damage object.
  static std::unique_ptr<DamageWatch> Start(X11Connection& connection);
  ~DamageWatch();
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  // The screen rectangle `event` reports drawn over, when it is one of this watch's reports.
  std::optional<Rect> Changed(const xcb_generic_event_t& event) const;

  // Empties the server's record of what changed. Reports do not depend on it (every drawing is
  // reported as it happens); emptying it keeps the server's bookkeeping small.
  void Clear();

 private:
  explicit DamageWatch(X11Connection& connection) : connection_(connection) {}

  X11Connection& connection_;
  xcb_damage_damage_t damage_ = XCB_NONE;
  std::uint8_t notify_event_ = 0;  // the response type of this extension's notify event
};

}  // namespace ddz::platform::x11
