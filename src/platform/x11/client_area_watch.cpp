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
  if (watch_ && (window != window_ || watched_.empty())) Watch(window);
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
  if (!geometry || !origin || !attributes || (outer_cookie && !outer)) {
    answered_ = false;
    return std::nullopt;
  }
  answered_ = watch_;
  answer_.reset();
  if (attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
    answer_ = ClientArea{{origin->dst_x, origin->dst_y}, {geometry->width, geometry->height}};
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
  // hold it: everything is asked again.
  if ((event.response_type & 0x7f) != XCB_CONFIGURE_NOTIFY &&
      (event.response_type & 0x7f) != XCB_GRAVITY_NOTIFY) {
    ++shown_changes_;
  }
  answered_ = false;
  Unwatch();
  return true;
}

void ClientAreaWatch::Watch(xcb_window_t window) {
  Unwatch();
  xcb_connection_t* c = connection_.get();
  window_ = window;
  // The window itself first: a reparenting while its ancestors are looked up is reported.
  for (int i = 0; i < kMaxNesting && window != XCB_NONE && window != connection_.root(); ++i) {
    connection_.SelectEvents(window, this, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    watched_.push_back(window);
    ++queries_;
    auto tree = GetReply(xcb_query_tree_reply, c, xcb_query_tree(c, window));
    const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
    if (parent == connection_.root()) outer_ = window;
    window = parent;
  }
}

void ClientAreaWatch::Unwatch() {
  for (const xcb_window_t w : watched_) connection_.SelectEvents(w, this, XCB_EVENT_MASK_NO_EVENT);
  watched_.clear();
  outer_ = XCB_NONE;
}

}  // namespace ddz::platform::x11
