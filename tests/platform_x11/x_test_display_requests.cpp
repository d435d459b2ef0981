// Requests of the window manager for a window, and the search for another program's windows.
#include <xcb/xcb_icccm.h>

#include "platform/x11/xcb_reply.h"
#include "x_test_display.h"

namespace ddz::testing {
namespace {

using platform::x11::Owned;

// Client messages to the root window, which managers listen for (EWMH and ICCCM).
void SendToManager(XTestDisplay& x, xcb_window_t window, xcb_atom_t type,
                   const std::array<std::uint32_t, 5>& data) {
  // Zeroed first, since xcb_send_event copies a fixed 32 bytes from the pointer, including fields
  // not set here.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  for (std::size_t i = 0; i < data.size(); ++i) message.data.data32[i] = data[i];
  // The event goes to the root while message.window names the window meant. The mask picks who
  // gets it: clients that selected either substructure event on the root.
  xcb_send_event(x.get(), 0, x.root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // This only ensures the server has handled the event; a manager acts on it in its own time, so
  // callers must poll for the effect.
  x.Sync();
}

}  // namespace

// Source 2 in each message: a pager, which a manager obeys without asking the window's program.
void XTestDisplay::KeepAbove(xcb_window_t window) {
  constexpr std::uint32_t kAdd = 1;
  SendToManager(*this, window, Atom("_NET_WM_STATE"),
                {kAdd, Atom("_NET_WM_STATE_ABOVE"), XCB_ATOM_NONE, 2, 0});
  Raise(window);
}

void XTestDisplay::Iconify(xcb_window_t window) {
  SendToManager(*this, window, Atom("WM_CHANGE_STATE"), {XCB_ICCCM_WM_STATE_ICONIC, 0, 0, 0, 0});
}

void XTestDisplay::Restore(xcb_window_t window) {
  // Mapping comes first because under ICCCM that is what takes a window from iconic back to
  // normal.
  Map(window);
  SendToManager(*this, window, Atom("_NET_ACTIVE_WINDOW"), {2, XCB_CURRENT_TIME, XCB_NONE, 0, 0});
}

std::vector<xcb_window_t> XTestDisplay::ClientsNamed(const std::string& caption,
                                                     platform::Size size) {
  // The length 256 counts 32-bit units, so at most 1024 bytes of the name are read and a longer
  // caption never matches.
  const auto named = [&](xcb_window_t w) {
    Owned<xcb_get_property_reply_t> name(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, w, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 256),
        nullptr));
    if (!name) return false;
    const auto* text = static_cast<const char*>(xcb_get_property_value(name.get()));
    // A missing property, or one of another type, has length zero and so compares as an empty
    // caption.
    if (std::string(text, static_cast<std::size_t>(xcb_get_property_value_length(name.get()))) !=
        caption) {
      return false;
    }
    const std::optional<platform::Rect> rect = ClientRect(w);
    return rect && rect->width() == size.width && rect->height() == size.height;
  };
  const auto children = [&](xcb_window_t w) -> std::vector<xcb_window_t> {
    Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, w), nullptr));
    if (!tree) return {};
    const xcb_window_t* list = xcb_query_tree_children(tree.get());
    // Copies the ids out, as the list points into the reply that `tree` owns.
    return {list, list + xcb_query_tree_children_length(tree.get())};
  };
  std::vector<xcb_window_t> found;
  // The search stops two levels below the root, so a client nested deeper inside its frame is not
  // found.
  for (const xcb_window_t top : children(root())) {
    if (named(top)) found.push_back(top);
    for (const xcb_window_t client : children(top)) {
      if (named(client)) found.push_back(client);
    }
  }
  return found;
}

}  // namespace ddz::testing
