// Ownership of what xcb hands back: replies and errors are malloc'd and must be freed exactly
// once, on every path.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace ddz::platform::x11 {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

// Waits for the reply to `cookie`; null on an X error or a broken connection (the error is freed).
template <typename Reply, typename Cookie>
Owned<Reply> GetReply(Reply* (*reply_fn)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                      xcb_connection_t* connection, Cookie cookie) {
  xcb_generic_error_t* error = nullptr;
  Owned<Reply> reply(reply_fn(connection, cookie, &error));
  if (error != nullptr) {
    std::free(error);
    reply.reset();
  }
  return reply;
}

// True when the checked request behind `cookie` succeeded.
inline bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
  Owned<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
  return error == nullptr && xcb_connection_has_error(connection) == 0;
}

}  // namespace ddz::platform::x11
