// Finding a top-level window by its exact caption: through the window manager's client list when
// there is one, else by walking the window tree from the root.
#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/x11/x11_connection.h"

namespace ddz::platform::x11 {

// The captions of `windows` in UTF-8, asked for all at once: _NET_WM_NAME, else WM_NAME (Latin-1
// or UTF-8; compound text only when it is plain ASCII). Nothing for a window without a caption
// or one that has gone.
std::vector<std::optional<std::string>> ReadCaptions(X11Connection& connection,
                                                     const std::vector<xcb_window_t>& windows);

// The first window whose caption is exactly `caption`, or XCB_NONE. `use_client_list`: search
// the window manager's _NET_CLIENT_LIST first, then the tree for windows it does not manage.
xcb_window_t FindWindowByCaption(X11Connection& connection, std::string_view caption,
                                 bool use_client_list);

}  // namespace ddz::platform::x11
