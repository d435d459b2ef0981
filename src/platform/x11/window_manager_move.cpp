/*
 * Hands a window drag over to the window manager by sending _NET_WM_MOVERESIZE client messages to
 * the root window. Starting and cancelling a move share SendMoveResize and differ in direction,
 * anchor and button. The helpers that look up an atom or a root window each wait for a reply, so
 * every call here but the pointer's release costs round trips. No state is kept between calls: the
 * root and the atoms are asked for anew each time.
 */
#include "platform/x11/window_manager_move.h"

#include <cstring>
#include <string_view>

#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

// _NET_WM_MOVERESIZE's directions.
constexpr std::uint32_t kMove = 8;
constexpr std::uint32_t kCancel = 11;
// The request names no source: a pointer's press, as a toolkit sends it.
constexpr std::uint32_t kSourceApplication = 1;

// The 0 lets the server create an atom it does not know yet, so XCB_ATOM_NONE here means that the
// request failed, not that the name is unused.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = GetReply(
      xcb_intern_atom_reply, connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Taken from the window's geometry, which names the root of the screen the window is on and fails
// once the window is gone.
std::optional<xcb_window_t> RootOf(xcb_connection_t* connection, xcb_window_t window) {
  const auto geometry =
      GetReply(xcb_get_geometry_reply, connection, xcb_get_geometry(connection, window));
  if (!geometry) return std::nullopt;
  return geometry->root;
}

void SendMoveResize(xcb_connection_t* connection, xcb_window_t window, RootPoint at,
                    std::uint32_t direction, int button) {
  const std::optional<xcb_window_t> root = RootOf(connection, window);
  if (!root) return;
  xcb_client_message_event_t message;
  std::memset(&message, 0, sizeof(message));
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(connection, "_NET_WM_MOVERESIZE");
  // A negative coordinate keeps its two's complement bits: -5 is sent as 0xFFFFFFFB.
  message.data.data32[0] = static_cast<std::uint32_t>(at.x);
  message.data.data32[1] = static_cast<std::uint32_t>(at.y);
  message.data.data32[2] = direction;
  message.data.data32[3] = static_cast<std::uint32_t>(button);
  message.data.data32[4] = kSourceApplication;
  // Sent to the root with the substructure masks, since a window manager selects those events
  // there; the window itself is named only inside the message.
  xcb_send_event(connection, 0, *root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // The event is only queued until now, and no reply is awaited that would push it out.
  xcb_flush(connection);
}

}  // namespace

std::optional<RootPoint> RootPointOf(xcb_connection_t* connection, xcb_window_t window, int x,
                                     int y) {
  const std::optional<xcb_window_t> root = RootOf(connection, window);
  if (!root) return std::nullopt;
  const auto reply =
      GetReply(xcb_translate_coordinates_reply, connection,
               xcb_translate_coordinates(connection, window, *root, static_cast<std::int16_t>(x),
                                         static_cast<std::int16_t>(y)));
  if (!reply) return std::nullopt;
  return RootPoint{reply->dst_x, reply->dst_y};
}

bool WindowManagerMoves(xcb_connection_t* connection, xcb_window_t window) {
  const std::optional<xcb_window_t> root = RootOf(connection, window);
  const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
  const xcb_atom_t move_resize = Atom(connection, "_NET_WM_MOVERESIZE");
  if (!root || supported == XCB_ATOM_NONE || move_resize == XCB_ATOM_NONE) return false;
  // The length is in 4-byte units, and this one is the largest whose byte count still fits in 32
  // bits, so the whole list comes in one reply.
  const auto reply =
      GetReply(xcb_get_property_reply, connection,
               xcb_get_property(connection, 0, *root, supported, XCB_ATOM_ATOM, 0, UINT32_MAX / 4));
  // A property that is not set comes back with format 0 and ends here as well.
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (atoms[i] == move_resize) return true;
  }
  return false;
}

void AskWindowManagerToMove(xcb_connection_t* connection, xcb_window_t window, RootPoint anchor,
                            int button) {
  // The manager cannot take the pointer while the press's implicit grab holds it.
  xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
  // Sent on the same connection after the ungrab, so the server handles the release of the pointer
  // first.
  SendMoveResize(connection, window, anchor, kMove, button);
}

void CancelWindowManagerMove(xcb_connection_t* connection, xcb_window_t window) {
  SendMoveResize(connection, window, {}, kCancel, 0);
}

}  // namespace ddz::platform::x11
