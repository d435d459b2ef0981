#include "platform/x11/window_search_watch.h"

#include <algorithm>

#include "platform/x11/window_manager.h"
#include "platform/x11/window_search.h"

namespace ddz::platform::x11 {

WindowSearchWatch::WindowSearchWatch(X11Connection& connection, bool watch)
    : connection_(connection), watch_(watch) {
  // The manager's list, its check window and what it supports are properties of the root.
  if (watch_) {
    connection_.SelectEvents(connection_.root(), this, XCB_EVENT_MASK_PROPERTY_CHANGE);
  }
}

WindowSearchWatch::~WindowSearchWatch() {
  if (!watch_ || !connection_.Alive()) return;
  Forget();
  connection_.SelectEvents(connection_.root(), this, XCB_EVENT_MASK_NO_EVENT);
}

xcb_window_t WindowSearchWatch::Find(std::string_view caption, const WindowAccept& accept) {
  if (!connection_.Alive()) return XCB_NONE;
  if (kept_ && caption == caption_ && kept_filtered_ == static_cast<bool>(accept)) return answer_;
  Forget();
  ++searches_;
  // Events are asked for before each question, so that a change after it is answered is
  // reported and one before shows in the answer.
  auto watch_check = [this](xcb_window_t check) {
    wm_check_ = check;
    connection_.SelectEvents(check, this, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
  };
  const WindowManager wm =
      DetectWindowManager(connection_, watch_ ? watch_check : std::function<void(xcb_window_t)>());
  if (wm.present && wm.client_list) {
    if (const auto clients = ClientList(connection_)) {
      if (watch_) WatchClients(*clients);
      if (const auto first = FirstWithCaption(connection_, *clients, caption, accept)) {
        if (watch_) {
          // A later client gaining the caption would not be the first.
          WatchClients({clients->begin(), clients->begin() + *first + 1});
          kept_ = true;
          kept_filtered_ = static_cast<bool>(accept);
          caption_ = caption;
          answer_ = (*clients)[*first];
        }
        return (*clients)[*first];
      }
    }
  }
  // A window mapped before the manager started, or one it does not manage, is missing from the
  // list but still a top-level window with that caption.
  Forget();
  if (!watch_) return FindInTree(connection_, caption, {}, accept);
  return FindInTreeWatched(caption, accept);
}

xcb_window_t WindowSearchWatch::FindInTreeWatched(std::string_view caption,
                                                  const WindowAccept& accept) {
  constexpr std::uint32_t kCaptions = XCB_EVENT_MASK_PROPERTY_CHANGE;
  constexpr std::uint32_t kChildren = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Each window is watched before it is asked about: a change after the question is reported,
  // one before it shows in the answer.
  connection_.SelectEvents(connection_.root(), this, kCaptions | kChildren);
  tree_watched_ = true;
  const xcb_window_t found = FindInTree(
      connection_, caption,
      [this](xcb_window_t window, bool children) {
        connection_.SelectEvents(window, this, children ? kCaptions | kChildren : kCaptions);
        if (!children) tree_.push_back(window);
      },
      accept);
  if (found != XCB_NONE) {
    Forget();
    return found;
  }
  // The game is not running: searching again each second would ask about every window on the
  // screen (a manager's frames hold dozens) for nothing.
  kept_ = true;
  kept_filtered_ = static_cast<bool>(accept);
  caption_ = caption;
  answer_ = XCB_NONE;
  return XCB_NONE;
}

bool WindowSearchWatch::Walked(xcb_window_t window) const {
  return std::find(tree_.begin(), tree_.end(), window) != tree_.end();
}

void WindowSearchWatch::Take(const xcb_generic_event_t& event) {
  if (!kept_) return;
  switch (event.response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
      const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      xcb_ewmh_connection_t* ewmh = connection_.ewmh();
      const xcb_atom_t atom = property.atom;
      const bool about_manager =
          property.window == connection_.root() &&
          (atom == ewmh->_NET_CLIENT_LIST || atom == ewmh->_NET_SUPPORTING_WM_CHECK ||
           atom == ewmh->_NET_SUPPORTED);
      const bool about_caption =
          (atom == ewmh->_NET_WM_NAME || atom == XCB_ATOM_WM_NAME) &&
          (std::find(clients_.begin(), clients_.end(), property.window) != clients_.end() ||
           Walked(property.window));
      if (about_manager || about_caption) Forget();
      return;
    }
    case XCB_DESTROY_NOTIFY:
      // With the tree watched, a window made, destroyed or moved into another anywhere the walk
      // went (these come only from the windows watched) may change the answer.
      if (tree_watched_ ||
          reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == wm_check_) {
        Forget();
      }
      return;
    case XCB_CREATE_NOTIFY:
    case XCB_REPARENT_NOTIFY:
      if (tree_watched_) Forget();
      return;
    default:
      return;
  }
}

void WindowSearchWatch::Forget() {
  kept_ = false;
  WatchClients({});
  if (wm_check_ != XCB_NONE) connection_.SelectEvents(wm_check_, this, XCB_EVENT_MASK_NO_EVENT);
  wm_check_ = XCB_NONE;
  if (!tree_watched_) return;
  tree_watched_ = false;
  for (const xcb_window_t w : tree_) connection_.SelectEvents(w, this, XCB_EVENT_MASK_NO_EVENT);
  tree_.clear();
  connection_.SelectEvents(connection_.root(), this, XCB_EVENT_MASK_PROPERTY_CHANGE);
}

void WindowSearchWatch::WatchClients(const std::vector<xcb_window_t>& clients) {
  for (const xcb_window_t w : clients_) {
    if (std::find(clients.begin(), clients.end(), w) == clients.end()) {
      connection_.SelectEvents(w, this, XCB_EVENT_MASK_NO_EVENT);
    }
  }
  for (const xcb_window_t w : clients) {
    if (std::find(clients_.begin(), clients_.end(), w) == clients_.end()) {
      connection_.SelectEvents(w, this, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
  }
  clients_ = clients;
}

}  // namespace ddz::platform::x11
