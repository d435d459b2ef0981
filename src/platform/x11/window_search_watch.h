// Finding a top-level window by its exact caption, and keeping the answer while nothing that
// could change it has happened, so that the once-a-second search over a window that stays asks
// the server nothing. An answer found in the window manager's client list is kept while the
// manager, its list, and the captions of the clients up to the one found stay as they were:
// property events on the root and on those clients, and the end of the manager's check window,
// say when they change. An answer of no window at all is kept while no window of the tree the
// search walked is made, destroyed, moved into another or given another caption: structure and
// property events on the root and on every window walked say so. A window found only in the
// tree is searched afresh every time.
#pragma once

#include <xcb/xcb.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/x11/window_search.h"
#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

class WindowSearchWatch {
 public:
  // `watch`: keep answers, learning of changes from events; false searches every time.
  WindowSearchWatch(X11Connection& connection, bool watch);
  ~WindowSearchWatch();
  WindowSearchWatch(const WindowSearchWatch&) = delete;
  WindowSearchWatch& operator=(const WindowSearchWatch&) = delete;

  // The first window whose caption is exactly `caption`, or XCB_NONE: in the manager's
  // _NET_CLIENT_LIST when one runs, else (or when the list has none) the first top-level
  // window in the tree that is or holds one.
  // `accept` passes over windows of the caption that are not the one wanted; answers are kept
  // for the one `accept`, which must judge by what does not change while a window lives.
  xcb_window_t Find(std::string_view caption, const WindowAccept& accept = {});

  // Takes an event; one that may change the answer makes the next Find search again.
  void Take(const xcb_generic_event_t& event);

  // Searches made so far that asked the server.
  int searches() const { return searches_; }

 private:
  // Drops the kept answer and what was watched for it.
  void Forget();
  void WatchClients(const std::vector<xcb_window_t>& clients);
  // The tree walk, watching every window it asks about, and the answer kept when it is none.
  xcb_window_t FindInTreeWatched(std::string_view caption, const WindowAccept& accept);
  bool Walked(xcb_window_t window) const;

  X11Connection& connection_;
  bool watch_;
  bool kept_ = false;
  bool kept_filtered_ = false;  // the kept answer passed windows through an `accept`
  std::string caption_;
  xcb_window_t answer_ = XCB_NONE;
  xcb_window_t wm_check_ = XCB_NONE;   // the manager's check window, watched for its end
  std::vector<xcb_window_t> clients_;  // watched for their captions
  bool tree_watched_ = false;          // the root and the windows walked are watched
  std::vector<xcb_window_t> tree_;     // walked for a kept answer of none
  int searches_ = 0;
};

}  // namespace ddz::platform::x11
