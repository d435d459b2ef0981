/*
 * Opens the X connection and gathers what reading the screen needs. Open connects, finds the
 * chosen screen, derives the layout of its pixels and looks up the EWMH atoms; failing at any
 * step, it sets the error text and returns null, and the destructor releases what was acquired. On
 * the live connection, SelectEvents merges the event wishes of several owners into one mask per
 * window, and DrainEvents takes out what has arrived. Alive turns xcb's lasting error state into a
 * single warning.
 */
#include "platform/x11/x11_connection.h"

#include "diagnostics/diagnostics.h"
#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

// The result points into the setup data that the connection owns, so it must not be used after the
// disconnect. Null when the number is past the last screen.
xcb_screen_t* ScreenOf(xcb_connection_t* connection, int number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i) {
    if (i == number) return it.data;
  }
  return nullptr;
}

// Visuals are listed under their depth, so each depth is searched for the root visual's id. Null
// when none matches, and the colour masks are then left as they were.
const xcb_visualtype_t* RootVisual(const xcb_screen_t* screen) {
  for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem > 0;
       xcb_depth_next(&d)) {
    for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem > 0;
         xcb_visualtype_next(&v)) {
      if (v.data->visual_id == screen->root_visual) return v.data;
    }
  }
  return nullptr;
}

// The layout GetImage uses for the root window: the root visual's channels and the setup's
// pixmap format for the root depth.
PixelFormat RootPixelFormat(xcb_connection_t* connection, const xcb_screen_t* screen) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  PixelFormat format;
  // Stays 0 unless a pixmap format matches the root depth. Storage size can exceed depth: depth 24
  // usually takes 32 bits a pixel.
  format.bits_per_pixel = 0;
  for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem > 0;
       xcb_format_next(&f)) {
    if (f.data->depth == screen->root_depth) {
      format.bits_per_pixel = f.data->bits_per_pixel;
      format.scanline_pad = f.data->scanline_pad;
    }
  }
  format.msb_first = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  if (const xcb_visualtype_t* visual = RootVisual(screen)) {
    format.red_mask = visual->red_mask;
    format.green_mask = visual->green_mask;
    format.blue_mask = visual->blue_mask;
  }
  return format;
}

}  // namespace

std::string ConnectionErrorText(int code) {
  switch (code) {
    case XCB_CONN_ERROR:
      return "the stream to the server broke or the server refused it";
    case XCB_CONN_CLOSED_EXT_NOTSUPPORTED:
      return "an extension the server does not have was used";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
      return "out of memory";
    case XCB_CONN_CLOSED_REQ_LEN_EXCEED:
      return "a request longer than the server takes";
    case XCB_CONN_CLOSED_PARSE_ERR:
      return "the display name could not be read";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
      return "the display has no such screen";
    default:
      return "xcb error " + std::to_string(code);
  }
}

bool X11Connection::Alive() const {
  const int code = xcb_connection_has_error(connection_);
  // An xcb connection error is permanent, so without the flag each later call would repeat the
  // warning.
  if (code != 0 && !loss_reported_) {
    loss_reported_ = true;
    diagnostics::Warn("the connection to the X display was lost (" + ConnectionErrorText(code) +
                      "): the game window is no longer found or read");
  }
  return code == 0;
}

std::unique_ptr<X11Connection> X11Connection::Open(const std::string& display_name,
                                                   std::string& error) {
  std::unique_ptr<X11Connection> c(new X11Connection());
  int screen_number = 0;
  c->connection_ =
      xcb_connect(display_name.empty() ? nullptr : display_name.c_str(), &screen_number);
  // xcb_connect returns an object even when it fails, so only the error code tells; this must come
  // before the setup is read.
  if (const int code = xcb_connection_has_error(c->connection_); code != 0) {
    error = "cannot connect to the X display \"" + display_name + "\" (" +
            ConnectionErrorText(code) + ")";
    return nullptr;
  }
  // The number comes from the display name: ":0.1" asks for screen 1.
  c->screen_number_ = screen_number;
  c->screen_ = ScreenOf(c->connection_, screen_number);
  if (c->screen_ == nullptr) {
    error = "the X display has no screen " + std::to_string(screen_number);
    return nullptr;
  }
  c->pixel_format_ = RootPixelFormat(c->connection_, c->screen_);
  if (!c->pixel_format_.Supported()) {
    error = "the screen's pixel layout (depth " + std::to_string(c->screen_->root_depth) +
            ") is not one this backend reads";
    return nullptr;
  }
  xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(c->connection_, &c->ewmh_);
  if (xcb_ewmh_init_atoms_replies(&c->ewmh_, cookies, nullptr) == 0) {
    error = "cannot look up the window manager's atoms";
    return nullptr;
  }
  // Set only after the atoms are in, so the destructor wipes no half-made EWMH data.
  c->ewmh_ready_ = true;
  return c;
}

X11Connection::~X11Connection() {
  if (ewmh_ready_) xcb_ewmh_connection_wipe(&ewmh_);
  // Also closes a connection that failed to open, as xcb asks.
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

// Polling does not block: the loop ends when nothing is queued. Each event is freed after its
// handler returns, so a handler must copy what it wants to keep.
void X11Connection::DrainEvents(const std::function<void(const xcb_generic_event_t&)>& handle) {
  while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
    if (handle) handle(*event);
  }
}

void X11Connection::SelectEvents(xcb_window_t window, const void* owner, std::uint32_t mask) {
  auto& owners = selections_[window];
  if (mask == 0) {
    owners.erase(owner);
  } else {
    owners[owner] = mask;
  }
  // Recomputed from the owners that remain: masks 1 and 4 give 5, and withdrawing the first leaves
  // 4. With no owner left it is 0, which stops the window's events.
  std::uint32_t all = XCB_EVENT_MASK_NO_EVENT;
  for (const auto& [who, wanted] : owners) all |= wanted;
  // Erasing ends the life of `owners`, so this has to follow the loop over it.
  if (owners.empty()) selections_.erase(window);
  // Other programs' windows keep no mask of ours; one that has gone answers with an error,
  // which is read and dropped with the events.
  xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &all);
}

}  // namespace ddz::platform::x11
