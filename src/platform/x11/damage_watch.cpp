/*
 * Sets up a DAMAGE object on one drawable and turns the server's notify events into rectangles.
 * Start hands out a watch only once the extension is present, its version agreed and the object's
 * creation confirmed. Changed then picks this watch's reports out of the event stream by the event
 * code and damage id that Start stored. The watch holds a reference to the connection, which must
 * outlive it.
 */
#include "platform/x11/damage_watch.h"

#include "diagnostics/diagnostics.h"
#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {

namespace {

std::unique_ptr<DamageWatch> Without(const std::string& why) {
  diagnostics::Warn(why +
                    ": every tick reads the screen afresh instead of keeping what has not "
                    "changed, which costs more processor time and X server work");
  return nullptr;
}

}  // namespace

std::unique_ptr<DamageWatch> DamageWatch::Start(X11Connection& connection, xcb_drawable_t drawable,
                                                bool quiet) {
  xcb_connection_t* c = connection.get();
  if (drawable == XCB_NONE) drawable = connection.root();
  const auto without = [quiet](const std::string& why) {
    return quiet ? std::unique_ptr<DamageWatch>() : Without(why);
  };
  // xcb caches this answer and keeps ownership of it, so it is not freed here.
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
  if (ext == nullptr || ext->present == 0) return without("the X server has no DAMAGE extension");
  // The server serves no other DAMAGE request before the version is agreed.
  if (!GetReply(xcb_damage_query_version_reply, c,
                xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION))) {
    return without("the X server did not agree a DAMAGE version");
  }
  std::unique_ptr<DamageWatch> watch(new DamageWatch(connection));
  // The server assigns extension event codes at run time, so the code is the extension's base plus
  // the notify offset.
  watch->notify_event_ = static_cast<std::uint8_t>(ext->first_event + XCB_DAMAGE_NOTIFY);
  const xcb_damage_damage_t damage = xcb_generate_id(c);
  // Raw rectangles: one report per drawing, whatever was reported before, so that no drawing
  // can go unreported between a report read and the record emptied.
  if (!Succeeded(c, xcb_damage_create_checked(c, damage, drawable,
                                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))) {
    return without("the X server refused to watch the screen for DAMAGE");
  }
  watch->damage_ = damage;
  watch->drawable_ = drawable;
  return watch;
}

DamageWatch::~DamageWatch() {
  if (connection_.Alive()) {
    xcb_damage_destroy(connection_.get(), damage_);
    xcb_flush(connection_.get());
  }
}

std::optional<Rect> DamageWatch::Changed(const xcb_generic_event_t& event) const {
  // The top bit only marks an event sent by another client, so it is masked off before comparing.
  if ((event.response_type & 0x7f) != notify_event_) return std::nullopt;
  const auto& notify = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
  if (notify.damage != damage_) return std::nullopt;
  const xcb_rectangle_t& a = notify.area;  // the drawable's: the root's origin is the screen's
  // Right and bottom are exclusive: x 10 and width 5 give 10 to 15.
  return Rect{a.x, a.y, a.x + a.width, a.y + a.height};
}

void DamageWatch::Clear() {
  // With no repair region and no parts region, the whole record is subtracted and nothing is
  // handed back.
  if (connection_.Alive()) xcb_damage_subtract(connection_.get(), damage_, XCB_NONE, XCB_NONE);
}

}  // namespace ddz::platform::x11
