/*
 * Finds a window by its exact caption, either by walking the window tree from the root or within a
 * list such as the one the window manager publishes. Both ways go through ReadCaptions, which
 * prefers _NET_WM_NAME and falls back to WM_NAME. A caption that is absent or cannot be decoded is
 * an empty optional, and the tree walk looks inside just those windows. Requests are sent in
 * groups before their replies are read, so a level of the tree costs a few waits rather than
 * several per window.
 */
#include "platform/x11/window_search.h"

#include <algorithm>
#include <cstdlib>

#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

// Long enough for any caption; longer ones cannot match anyway.
constexpr std::uint32_t kCaptionLongs = 1024;
// Top-level windows, the frames a reparenting window manager puts them in, and one wrapper.
constexpr int kTreeLevels = 3;

std::string Bytes(const xcb_get_property_reply_t& reply) {
  const char* data = static_cast<const char*>(xcb_get_property_value(&reply));
  // Some clients store the terminating zero with the text, which would defeat the exact
  // comparison; zeros inside the text stay.
  std::string text(data, static_cast<std::size_t>(xcb_get_property_value_length(&reply)));
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (const char ch : latin1) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // Two bytes carry the 8 bits: 0xE9 becomes 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> DecodeWmName(X11Connection& connection,
                                        const xcb_get_property_reply_t& reply) {
  // A window without the property answers with type XCB_NONE; Bytes needs format 8, where the
  // value's length counts characters' bytes.
  if (reply.type == XCB_NONE || reply.format != 8) return std::nullopt;
  std::string text = Bytes(reply);
  if (reply.type == XCB_ATOM_STRING) return Latin1ToUtf8(text);
  if (reply.type == connection.ewmh()->UTF8_STRING) return text;
  // Compound text needs Xlib to decode; its ASCII subset reads as itself.
  if (IsAscii(text)) return text;
  return std::nullopt;
}

std::vector<xcb_window_t> Children(const xcb_query_tree_reply_t* reply) {
  if (reply == nullptr) return {};
  const xcb_window_t* begin = xcb_query_tree_children(reply);
  return {begin, begin + xcb_query_tree_children_length(reply)};
}

// A window met on the walk, with the position of the top-level window it lies in.
struct Visit {
  // Index among the root's children, handed down unchanged to windows further inside, so matches
  // at different depths can be compared.
  std::size_t top;
  xcb_window_t window;
};

}  // namespace

xcb_window_t FindInTree(X11Connection& connection, std::string_view caption, const TreeVisit& visit,
                        const WindowAccept& accept) {
  xcb_connection_t* c = connection.get();
  auto root_tree = GetReply(xcb_query_tree_reply, c, xcb_query_tree(c, connection.root()));
  std::vector<Visit> level;
  std::size_t top = 0;
  for (const xcb_window_t w : Children(root_tree.get())) level.push_back({top++, w});

  // Children are listed bottom to top; the earliest top-level window with a match wins, whether
  // the match is the window itself or a window inside it.
  std::optional<Visit> best;
  for (int depth = 0; depth < kTreeLevels && !level.empty(); ++depth) {
    std::vector<xcb_window_t> windows;
    for (const Visit& v : level) {
      // Called before the captions are asked for, and again with true before the children are, so
      // a visitor that subscribes to changes does so ahead of the read.
      if (visit) visit(v.window, false);
      windows.push_back(v.window);
    }
    const auto captions = ReadCaptions(connection, windows);
    std::vector<Visit> unnamed;
    for (std::size_t i = 0; i < level.size(); ++i) {
      // The level is ordered by `top`, so nothing further on can beat the match in hand. A match
      // at top 5 gives way only to one found deeper inside tops 0 to 4.
      if (best && level[i].top >= best->top) break;
      if (!captions[i]) {
        unnamed.push_back(level[i]);
      } else if (*captions[i] == caption && (!accept || accept(level[i].window))) {
        best = level[i];
        break;
      }
    }
    if (depth + 1 == kTreeLevels) break;  // no level below is read
    // One round trip for the children of every unnamed window of this level.
    std::vector<xcb_query_tree_cookie_t> cookies;
    for (const Visit& v : unnamed) {
      if (visit) visit(v.window, true);
      cookies.push_back(xcb_query_tree(c, v.window));
    }
    std::vector<Visit> next;
    for (std::size_t i = 0; i < unnamed.size(); ++i) {
      // Each reply is collected even when its window no longer matters, since a request was
      // already sent for it.
      auto tree = GetReply(xcb_query_tree_reply, c, cookies[i]);
      // An unnamed sibling inside the same top-level window as the match can still be in the list;
      // it is dropped here.
      if (best && unnamed[i].top >= best->top) continue;
      for (const xcb_window_t w : Children(tree.get())) next.push_back({unnamed[i].top, w});
    }
    level = std::move(next);
  }
  return best ? best->window : XCB_NONE;
}

std::optional<std::vector<xcb_window_t>> ClientList(X11Connection& connection) {
  xcb_ewmh_connection_t* ewmh = connection.ewmh();
  xcb_ewmh_get_windows_reply_t list;
  xcb_generic_error_t* error = nullptr;
  const bool ok =
      xcb_ewmh_get_client_list_reply(
          ewmh, xcb_ewmh_get_client_list(ewmh, connection.screen_number()), &list, &error) != 0;
  const bool failed = !ok || error != nullptr;
  std::free(error);
  // `list` is filled in only on success, so it must be neither read nor wiped before this point.
  if (!ok) return std::nullopt;
  // Copied because the wipe below frees the reply these pointers lead into.
  std::vector<xcb_window_t> windows(list.windows, list.windows + list.windows_len);
  xcb_ewmh_get_windows_reply_wipe(&list);
  if (failed) return std::nullopt;
  return windows;
}

std::vector<std::optional<std::string>> ReadCaptions(X11Connection& connection,
                                                     const std::vector<xcb_window_t>& windows) {
  xcb_connection_t* c = connection.get();
  xcb_ewmh_connection_t* ewmh = connection.ewmh();
  struct Cookies {
    xcb_get_property_cookie_t net_name;
    xcb_get_property_cookie_t wm_name;
  };
  std::vector<Cookies> cookies;
  cookies.reserve(windows.size());
  for (const xcb_window_t w : windows) {
    // Both names are requested for every window before the first reply is awaited, so the wait
    // does not grow with a round trip per window. Each request returns at most 1024 * 4 = 4096
    // bytes.
    cookies.push_back(
        {xcb_get_property(c, 0, w, ewmh->_NET_WM_NAME, ewmh->UTF8_STRING, 0, kCaptionLongs),
         xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, kCaptionLongs)});
  }
  std::vector<std::optional<std::string>> captions(windows.size());
  for (std::size_t i = 0; i < windows.size(); ++i) {
    auto net_name = GetReply(xcb_get_property_reply, c, cookies[i].net_name);
    auto wm_name = GetReply(xcb_get_property_reply, c, cookies[i].wm_name);
    // When the property is missing or has another type, the reply's type differs from the one
    // asked for, and WM_NAME decides. An empty _NET_WM_NAME still counts as a caption, so
    // FindInTree does not look inside such a window.
    if (net_name && net_name->type == ewmh->UTF8_STRING && net_name->format == 8) {
      captions[i] = Bytes(*net_name);
    } else if (wm_name) {
      captions[i] = DecodeWmName(connection, *wm_name);
    }
  }
  return captions;
}

std::optional<std::size_t> FirstWithCaption(X11Connection& connection,
                                            const std::vector<xcb_window_t>& windows,
                                            std::string_view caption, const WindowAccept& accept) {
  const auto captions = ReadCaptions(connection, windows);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    // `accept` is asked only about windows whose caption already matches, in list order, and a
    // refusal moves the search on to the next one.
    if (captions[i] && *captions[i] == caption && (!accept || accept(windows[i]))) return i;
  }
  return std::nullopt;
}

}  // namespace ddz::platform::x11
