#include "platform/x11/window_pixmap.h"

#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {

std::unique_ptr<WindowPixmap> WindowPixmap::Start(X11Connection& connection, std::string& why) {
  xcb_connection_t* c = connection.get();
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_composite_id);
  if (ext == nullptr || ext->present == 0) {
    why = "the X server has no Composite extension";
    return nullptr;
  }
  // The server serves no other Composite request before the version is agreed.
  auto version = GetReply(
      xcb_composite_query_version_reply, c,
      xcb_composite_query_version(c, XCB_COMPOSITE_MAJOR_VERSION, XCB_COMPOSITE_MINOR_VERSION));
  if (!version || (version->major_version == 0 && version->minor_version < 2)) {
    why = "the X server's Composite extension cannot name a window's picture (before 0.2)";
    return nullptr;
  }
  return std::unique_ptr<WindowPixmap>(new WindowPixmap(connection));
}

WindowPixmap::~WindowPixmap() {
  if (connection_.Alive()) {
    Release();
    xcb_flush(connection_.get());
  }
}

bool WindowPixmap::Redirect(xcb_window_t window) {
  xcb_connection_t* c = connection_.get();
  Release();
  if (!connection_.Alive()) return false;
  // Redirection is kept per client: ours ends with our connection, or at Release.
  if (!Succeeded(
          c, xcb_composite_redirect_window_checked(c, window, XCB_COMPOSITE_REDIRECT_AUTOMATIC))) {
    return false;
  }
  window_ = window;
  return true;
}

bool WindowPixmap::Name() {
  xcb_connection_t* c = connection_.get();
  FreePixmap();
  if (window_ == XCB_NONE || !connection_.Alive()) return false;
  const xcb_window_t window = window_;
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  const auto named = xcb_composite_name_window_pixmap_checked(c, window, pixmap);
  const auto geometry_cookie = xcb_get_geometry(c, window);
  // Only a window that shows has a picture to name.
  if (!Succeeded(c, named)) {
    xcb_discard_reply(c, geometry_cookie.sequence);
    return false;
  }
  pixmap_ = pixmap;
  auto geometry = GetReply(xcb_get_geometry_reply, c, geometry_cookie);
  if (!geometry || geometry->depth != connection_.depth()) {
    FreePixmap();
    return false;
  }
  border_ = geometry->border_width;
  size_ = {geometry->width + 2 * border_, geometry->height + 2 * border_};
  return true;
}

void WindowPixmap::FreePixmap() {
  if (pixmap_ != XCB_NONE) xcb_free_pixmap(connection_.get(), pixmap_);
  pixmap_ = XCB_NONE;
  size_ = {};
  border_ = 0;
}

void WindowPixmap::Release() {
  FreePixmap();
  if (window_ == XCB_NONE) return;
  // A window that has gone answers with an error, read and dropped with the events.
  xcb_composite_unredirect_window(connection_.get(), window_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
  window_ = XCB_NONE;
}

}  // namespace ddz::platform::x11
