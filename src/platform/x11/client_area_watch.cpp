#include "platform/x11/client_area_watch.h"

#include <algorithm>

#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

// A window inside more frames than this is not a top-level window of any window manager.
constexpr int kMaxNesting = 8;

void SelectEvents(xcb_connection_t* c, xcb_window_t window, std::uint32_t mask) {
  xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
}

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
  auto geometry = GetReply(xcb_get_geometry_reply, c, geometry_cookie);
  auto origin = GetReply(xcb_translate_coordinates_reply, c, origin_cookie);
  auto attributes = GetReply(xcb_get_window_attributes_reply, c, attributes_cookie);
  // A window that has gone is not remembered as such: its id may name another one later.
  if (!geometry || !origin || !attributes) {
    answered_ = false;
    return std::nullopt;
  }
  answered_ = watch_;
  answer_.reset();
  if (attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
    answer_ = ClientArea{{origin->dst_x, origin->dst_y}, {geometry->width, geometry->height}};
  }
  return answer_;
}

bool ClientAreaWatch::Take(const xcb_generic_event_t& event) {
  const xcb_window_t about = StructureEventWindow(event);
  if (about == XCB_NONE || std::find(watched_.begin(), watched_.end(), about) == watched_.end()) {
    return false;
  }
  // Any of them may have moved the client area, shown or hidden it, or changed which windows
  // hold it: everything is asked again.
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
    SelectEvents(c, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    watched_.push_back(window);
    ++queries_;
    auto tree = GetReply(xcb_query_tree_reply, c, xcb_query_tree(c, window));
    window = tree ? tree->parent : XCB_NONE;
  }
}

void ClientAreaWatch::Unwatch() {
  // Other programs' windows keep no mask of ours; one that has gone answers with an error,
  // which is read and dropped with the events.
  for (const xcb_window_t w : watched_) SelectEvents(connection_.get(), w, XCB_EVENT_MASK_NO_EVENT);
  watched_.clear();
}

}  // namespace ddz::platform::x11
