/*
 * Decides whether an EWMH window manager is alive by following the check window the root names and
 * asking that window to name itself, then turns the list of supported atoms into flags. Each
 * question needs the answer before it, and a failure returns what is established so far.
 */
#include "platform/x11/window_manager.h"

#include <algorithm>
#include <cstdlib>

namespace ddz::platform::x11 {
namespace {

bool CheckWindow(X11Connection& connection, xcb_window_t window, xcb_window_t& named) {
  xcb_ewmh_connection_t* ewmh = connection.ewmh();
  xcb_generic_error_t* error = nullptr;
  const bool ok = xcb_ewmh_get_supporting_wm_check_reply(
                      ewmh, xcb_ewmh_get_supporting_wm_check(ewmh, window), &named, &error) != 0;
  const bool failed = !ok || error != nullptr;
  std::free(error);
  return !failed;
}

}  // namespace

WindowManager DetectWindowManager(X11Connection& connection,
                                  const std::function<void(xcb_window_t)>& on_check_window) {
  WindowManager wm;
  if (!connection.Alive()) return wm;
  xcb_window_t check = XCB_NONE;
  xcb_window_t self = XCB_NONE;
  if (!CheckWindow(connection, connection.root(), check) || check == XCB_NONE) return wm;
  if (on_check_window) on_check_window(check);
  // A stale root property may name a destroyed window, which gives an error, or an id since
  // reused, which does not name itself.
  if (!CheckWindow(connection, check, self) || self != check) return wm;
  wm.present = true;

  xcb_ewmh_connection_t* ewmh = connection.ewmh();
  xcb_ewmh_get_atoms_reply_t supported;
  xcb_generic_error_t* error = nullptr;
  // When this fails the manager still counts as present, with every capability left false.
  if (xcb_ewmh_get_supported_reply(ewmh, xcb_ewmh_get_supported(ewmh, connection.screen_number()),
                                   &supported, &error) == 0) {
    std::free(error);
    return wm;
  }
  std::free(error);
  const xcb_atom_t* begin = supported.atoms;
  const xcb_atom_t* end = supported.atoms + supported.atoms_len;
  auto has = [&](xcb_atom_t atom) { return std::find(begin, end, atom) != end; };
  wm.client_list = has(ewmh->_NET_CLIENT_LIST);
  wm.move_window = has(ewmh->_NET_MOVERESIZE_WINDOW);
  wm.state_above = has(ewmh->_NET_WM_STATE) && has(ewmh->_NET_WM_STATE_ABOVE);
  // Frees the array `begin` and `end` point into, so no `has` may follow.
  xcb_ewmh_get_atoms_reply_wipe(&supported);
  return wm;
}

}  // namespace ddz::platform::x11
