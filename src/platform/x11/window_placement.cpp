#include "platform/x11/window_placement.h"

#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

// A window inside more frames than this is not a top-level window of any window manager.
constexpr int kMaxNesting = 8;

}  // namespace

std::optional<xcb_window_t> OuterWindow(X11Connection& connection, xcb_window_t window) {
  if (!connection.Alive() || window == XCB_NONE) return std::nullopt;
  xcb_connection_t* c = connection.get();
  for (int i = 0; i < kMaxNesting; ++i) {
    auto tree = GetReply(xcb_query_tree_reply, c, xcb_query_tree(c, window));
    if (!tree) return std::nullopt;
    if (tree->parent == connection.root() || tree->parent == XCB_NONE) return window;
    window = tree->parent;
  }
  return std::nullopt;
}

std::optional<Rect> OuterRect(X11Connection& connection, xcb_window_t window) {
  const std::optional<xcb_window_t> outer = OuterWindow(connection, window);
  if (!outer) return std::nullopt;
  xcb_connection_t* c = connection.get();
  auto geometry = GetReply(xcb_get_geometry_reply, c, xcb_get_geometry(c, *outer));
  if (!geometry) return std::nullopt;
  return RectWithBorder(*geometry);
}

Rect RectWithBorder(const xcb_get_geometry_reply_t& geometry) {
  // The position of a child of the root is in root coordinates and names the border's corner.
  const int border = 2 * geometry.border_width;
  return Rect{geometry.x, geometry.y, geometry.x + geometry.width + border,
              geometry.y + geometry.height + border};
}

void MoveAndRaise(X11Connection& connection, const WindowManager& wm, xcb_window_t window, int x,
                  int y) {
  xcb_connection_t* c = connection.get();
  xcb_ewmh_connection_t* ewmh = connection.ewmh();
  const int screen = connection.screen_number();
  // Acting for the user, as a pager does, so that the window manager does not second-guess it.
  constexpr auto kUser = XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER;
  if (wm.present && wm.move_window) {
    // North-west gravity: (x, y) is where the frame's outer corner goes.
    const auto flags = static_cast<xcb_ewmh_moveresize_window_opt_flags_t>(
        XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y);
    xcb_ewmh_request_moveresize_window(ewmh, screen, window, XCB_GRAVITY_NORTH_WEST, kUser, flags,
                                       static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                       0, 0);
  } else if (wm.present) {
    // A managed window's own configure request: the manager places its frame there.
    const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  }
  if (wm.present && wm.state_above) {
    xcb_ewmh_request_change_wm_state(ewmh, screen, window, XCB_EWMH_WM_STATE_ADD,
                                     ewmh->_NET_WM_STATE_ABOVE, XCB_NONE, kUser);
  }
  if (!wm.present || !wm.state_above) {
    const std::optional<xcb_window_t> outer = OuterWindow(connection, window);
    if (!outer) return;
    if (wm.present) {
      const std::uint32_t above[] = {XCB_STACK_MODE_ABOVE};
      xcb_configure_window(c, *outer, XCB_CONFIG_WINDOW_STACK_MODE, above);
    } else {
      const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                      XCB_STACK_MODE_ABOVE};
      xcb_configure_window(c, *outer,
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE,
                           values);
    }
  }
  xcb_flush(c);
}

}  // namespace ddz::platform::x11
