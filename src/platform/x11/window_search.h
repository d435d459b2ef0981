// The pieces of finding a top-level window by its exact caption: the window manager's client
// list, the captions of windows, and a walk of the window tree from the root.
#pragma once

#include <xcb/xcb.h>

#include <functional>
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

// The window manager's _NET_CLIENT_LIST, oldest first; nothing when the root has none.
std::optional<std::vector<xcb_window_t>> ClientList(X11Connection& connection);

// Whether a window of the caption is the one wanted; empty takes any.
using WindowAccept = std::function<bool(xcb_window_t window)>;

// The first of `windows` whose caption is exactly `caption` and that `accept` takes.
std::optional<std::size_t> FirstWithCaption(X11Connection& connection,
                                            const std::vector<xcb_window_t>& windows,
                                            std::string_view caption,
                                            const WindowAccept& accept = {});

// Called for each window of the walk before its caption is read (`children` false) and again,
// for a window without a caption, before its children are listed (`children` true).
using TreeVisit = std::function<void(xcb_window_t window, bool children)>;

// The earliest top-level window, walking the tree from the root, that has the caption `caption`
// (and that `accept` takes) or holds a window that has it (a manager's frame around a client), or
// XCB_NONE. `visit`, when given, sees every window the answer depends on before the walk asks about
// it.
xcb_window_t FindInTree(X11Connection& connection, std::string_view caption,
                        const TreeVisit& visit = {}, const WindowAccept& accept = {});

}  // namespace ddz::platform::x11
