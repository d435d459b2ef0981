#include "platform/x11/client_area_watch.h"

#include <algorithm>

#include "platform/x11/window_placement.h"
#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

// A window inside more frames than this is not a top-level window of any window manager.
constexpr int kMaxNesting = 8;

// The window an event of the structure kind reports on, or XCB_NONE for other events.
xcb_window_t StructureEventWindow(const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
      return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
    case XCB_MAP_NOTIFY:
      return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
    case XCB_UNMAP_NOTIFY:
      return reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window;
    case XCB_DESTROY_NOTIFY:
      return reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window;
    case XCB_REPARENT_NOTIFY:
      return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window;
    case XCB_GRAVITY_NOTIFY:
      return reinterpret_cast<const xcb_gravity_notify_event_t&>(event).window;
    default:
      return XCB_NONE;
  }
}

}  // namespace

std::optional<ClientArea> ClientAreaWatch::Locate(xcb_window_t window) {
  if (!connection_.Alive()) return std::nullopt;
  if (watch_ && window == window_ && answered_) return answer_;
  // Events first: a change after they are selected is reported, one before shows in the answer.
  if (watch_ && (window != window_ || watched_.empty() || !holders_known_)) Watch(window);
  xcb_connection_t* c = connection_.get();
  ++queries_;
  const auto geometry_cookie = xcb_get_geometry(c, window);
  const auto origin_cookie = xcb_translate_coordinates(c, window, connection_.root(), 0, 0);
  const auto attributes_cookie = xcb_get_window_attributes(c, window);
  std::optional<xcb_get_geometry_cookie_t> outer_cookie;
  if (outer_ != XCB_NONE) outer_cookie = xcb_get_geometry(c, outer_);
  auto geometry = GetReply(xcb_get_geometry_reply, c, geometry_cookie);
  auto origin = GetReply(xcb_translate_coordinates_reply, c, origin_cookie);
  auto attributes = GetReply(xcb_get_window_attributes_reply, c, attributes_cookie);
  auto outer = outer_cookie ? GetReply(xcb_get_geometry_reply, c, *outer_cookie) : nullptr;
  // A window that has gone is not remembered as such: its id may name another one later.
  gone_ = !geometry || !origin || !attributes || (outer_cookie && !outer);
  if (gone_) {
    answered_ = false;
    return std::nullopt;
  }
  answered_ = watch_;
  const bool was_shown = answer_.has_value();
  answer_.reset();
  if (attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
    answer_ = ClientArea{{origin->dst_x, origin->dst_y}, {geometry->width, geometry->height}};
    // Shown again since it was last seen hidden: the server has given it a new picture.
    if (!was_shown) ++shown_changes_;
  }
  outer_rect_.reset();
  if (outer) outer_rect_ = RectWithBorder(*outer);
  return answer_;
}

std::optional<Rect> ClientAreaWatch::OuterRect(xcb_window_t window) {
  if (!watch_) return x11::OuterRect(connection_, window);
  Locate(window);
  if (window != window_ || !answered_) return std::nullopt;
  return outer_rect_;
}

bool ClientAreaWatch::Take(const xcb_generic_event_t& event) {
  const xcb_window_t about = StructureEventWindow(event);
  if (about == XCB_NONE || std::find(watched_.begin(), watched_.end(), about) == watched_.end()) {
    return false;
  }
  // Any of them may have moved the client area, shown or hidden it, or changed which windows
  // hold it: everything is asked again. The windows stay watched meanwhile, so that the events
  // that come with this one (a manager iconifying a window restacks, unmaps and maps several)
  // are all heard.
  const int type = event.response_type & 0x7f;
  if (type != XCB_CONFIGURE_NOTIFY && type != XCB_GRAVITY_NOTIFY) ++shown_changes_;
  if (type == XCB_REPARENT_NOTIFY || type == XCB_DESTROY_NOTIFY) holders_known_ = false;
  answered_ = false;
  return true;
}

void ClientAreaWatch::Watch(xcb_window_t window) {
  xcb_connection_t* c = connection_.get();
  window_ = window;
  outer_ = XCB_NONE;
  holders_known_ = true;
  // The window itself first: a reparenting while its ancestors are looked up is reported. Each
  // is watched before the one it was watched as is given up, so that no event between goes
  // unheard.
  std::vector<xcb_window_t> now;
  for (int i = 0; i < kMaxNesting && window != XCB_NONE && window != connection_.root(); ++i) {
    connection_.SelectEvents(window, this, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    now.push_back(window);
    ++queries_;
    auto tree = GetReply(xcb_query_tree_reply, c, xcb_query_tree(c, window));
    const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
    if (parent == connection_.root()) outer_ = window;
    window = parent;
  }
  for (const xcb_window_t w : watched_) {
    if (std::find(now.begin(), now.end(), w) == now.end()) {
      connection_.SelectEvents(w, this, XCB_EVENT_MASK_NO_EVENT);
    }
  }
  watched_ = std::move(now);
}

}  // namespace ddz::platform::x11
