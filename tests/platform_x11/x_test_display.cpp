/*
 * Plays the other programs on the display: over a connection of its own it makes, names, paints,
 * moves and destroys windows, and asks the server where they ended up. The constructor finds the
 * screen and the root visual that later colour conversion relies on. Most changes end in Sync,
 * which waits for the server but not for a window manager; where the manager's answer matters,
 * WaitUntil polls for it. Windows made here, except child windows, and the pixmaps painted on them
 * are recorded and released by the destructor.
 */
#include "x_test_display.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/x11/xcb_reply.h"

namespace ddz::testing {
namespace {

using platform::x11::Owned;

// Keeps the channel's highest bits and moves them under the mask: 200 with mask 0xF800 (five bits,
// shift 11) gives 25 << 11 = 0xC800. The mask must be one unbroken run of one to eight bits.
std::uint32_t Channel(std::uint8_t value, std::uint32_t mask) {
  const int bits = std::popcount(mask);
  const int shift = std::countr_zero(mask);
  return (static_cast<std::uint32_t>(value) >> (8 - bits)) << shift;
}

}  // namespace

// Asks at least once, then about every 5 ms. The last answer is taken after the deadline has
// passed, so a slow machine gets one more chance. The condition runs many times and may itself do
// work, such as a search tick; a call that blocks in it stretches the timeout.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

XTestDisplay::XTestDisplay() {
  int screen_number = 0;
  connection_ = xcb_connect(nullptr, &screen_number);
  // xcb_connect returns an object even when it fails, so the error has to be asked for. On failure
  // screen and visual stay unset.
  if (xcb_connection_has_error(connection_) != 0) return;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&it);
  screen_ = it.data;
  for (auto d = xcb_screen_allowed_depths_iterator(screen_); d.rem > 0; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
      // The visual holds the red, green and blue masks PixelValue needs; windows are created with
      // this same root visual.
      if (v.data->visual_id == screen_->root_visual) visual_ = v.data;
    }
  }
}

XTestDisplay::~XTestDisplay() {
  if (ok()) {
    DestroyWindows(windows_);
    for (const xcb_pixmap_t p : pixmaps_) xcb_free_pixmap(connection_, p);
    Sync();
  }
  // Done for a failed connection too, since xcb still has its object to free.
  xcb_disconnect(connection_);
}

void XTestDisplay::DestroyWindows(std::vector<xcb_window_t> windows) {
  std::vector<xcb_window_t> frames;
  for (const xcb_window_t w : windows) {
    // Asked before the window is destroyed, because afterwards the server can no longer say which
    // frame held it. A top-level window that is its own top has no frame to wait for.
    const std::optional<xcb_window_t> top = TopLevelOf(w);
    if (top && *top != w) frames.push_back(*top);
    xcb_destroy_window(connection_, w);
  }
  Sync();
  // The next test's connection may be given the same window ids: a window manager that has
  // not yet let go of a destroyed window would take the new one for it.
  WaitUntil([&] {
    const std::vector<xcb_window_t> stack = Stacking();
    return std::none_of(frames.begin(), frames.end(), [&](xcb_window_t f) {
      return std::find(stack.begin(), stack.end(), f) != stack.end();
    });
  });
}

xcb_atom_t XTestDisplay::Atom(const char* name) {
  // The 0 makes the server create an atom it does not know yet, so XCB_NONE comes back only when
  // the request fails.
  Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection_,
      xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : XCB_NONE;
}

bool XTestDisplay::HasExtension(const char* name) {
  Owned<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
      connection_,
      xcb_query_extension(connection_, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply && reply->present != 0;
}

void XTestDisplay::Sync() {
  // The server handles one connection's requests in order, so once this reply is here everything
  // sent before has been processed. The focus itself is of no interest.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  // Empties the queue of events and of errors from unchecked requests, such as destroying a window
  // that is already gone.
  while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
  }
}

bool XTestDisplay::HasWindowManager() {
  const xcb_atom_t check = Atom("_NET_SUPPORTING_WM_CHECK");
  Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, root(), check, XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  // The property holds one window id, which is 4 bytes; when it is absent the length is 0.
  return reply && xcb_get_property_value_length(reply.get()) == 4;
}

bool XTestDisplay::WaitForExpectedWindowManager() {
  const char* wm = std::getenv("DDZ_X11_WM");
  // With no manager named, the run expects none, so finding one is the failure.
  if (wm == nullptr || *wm == '\0') return !HasWindowManager();
  static bool ready = false;  // once per test process
  if (ready) return HasWindowManager();
  if (!WaitUntil([this] { return HasWindowManager(); }, std::chrono::seconds(10))) return false;
  // The manager announces itself before it manages windows, and one mapped meanwhile stays
  // unmanaged: map probes until it frames one.
  for (int attempt = 0; attempt < 20 && !ready; ++attempt) {
    const xcb_window_t probe = CreateUnmappedWindow({0, 0, 10, 10}, "probe");
    Map(probe);
    // A probe whose top-level window is another one has been framed. Twenty attempts of up to 500
    // ms give the manager about ten seconds.
    ready = WaitUntil([&] { return TopLevelOf(probe) != probe; }, std::chrono::milliseconds(500));
    Destroy(probe);
  }
  return ready;
}

// The rectangle is the client area, with no border, and its size must not be zero, which X
// refuses. The window is recorded for the destructor. With an empty caption neither name property
// is set and the requests may stay buffered until a later call sends them.
xcb_window_t XTestDisplay::CreateUnmappedWindow(platform::Rect client, const std::string& caption) {
  const xcb_window_t w = xcb_generate_id(connection_);
  const std::uint32_t values[] = {PixelValue(platform::kBlack)};
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, w, root(),
                    static_cast<std::int16_t>(client.left), static_cast<std::int16_t>(client.top),
                    static_cast<std::uint16_t>(client.width()),
                    static_cast<std::uint16_t>(client.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen_->root_visual, XCB_CW_BACK_PIXEL, values);
  // The user chose the place: a window manager keeps it instead of placing the window itself.
  xcb_size_hints_t hints{};
  xcb_icccm_size_hints_set_position(&hints, 1, client.left, client.top);
  xcb_icccm_size_hints_set_size(&hints, 1, client.width(), client.height());
  xcb_icccm_set_wm_normal_hints(connection_, w, &hints);
  if (!caption.empty()) {
    SetNetWmName(w, caption);
    SetWmName(w, caption, true);
  }
  windows_.push_back(w);
  return w;
}

// Not recorded: the server destroys a child together with its parent. It does not wait for the
// window to become viewable.
xcb_window_t XTestDisplay::CreateChildWindow(xcb_window_t parent, const std::string& caption) {
  const xcb_window_t w = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, w, parent, 0, 0, 10, 10, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, 0, nullptr);
  SetNetWmName(w, caption);
  SetWmName(w, caption, true);
  xcb_map_window(connection_, w);
  xcb_flush(connection_);
  return w;
}

xcb_window_t XTestDisplay::CreateWindow(platform::Rect client, const std::string& caption,
                                        platform::Bgr fill) {
  const xcb_window_t w = CreateUnmappedWindow(client, caption);
  const std::uint32_t values[] = {PixelValue(fill)};
  // Set before mapping, so that the server already fills the window with this colour when it first
  // appears.
  xcb_change_window_attributes(connection_, w, XCB_CW_BACK_PIXEL, values);
  Map(w);
  WaitViewable(w);
  return w;
}

// Call it before Map: the server looks at the flag when the window is mapped to decide whether the
// manager gets a say.
void XTestDisplay::SetOverrideRedirect(xcb_window_t window) {
  const std::uint32_t values[] = {1};
  xcb_change_window_attributes(connection_, window, XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_flush(connection_);
}

void XTestDisplay::Map(xcb_window_t window) {
  xcb_map_window(connection_, window);
  xcb_flush(connection_);
}

bool XTestDisplay::WaitViewable(xcb_window_t window) {
  return WaitUntil([&] { return IsViewable(window); });
}

bool XTestDisplay::IsViewable(xcb_window_t window) {
  Owned<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
      connection_, xcb_get_window_attributes(connection_, window), nullptr));
  // Viewable means that the window and all its ancestors are mapped, so one inside an unmapped
  // frame does not count. A destroyed window gives no reply and reads as false.
  return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

void XTestDisplay::SetNetWmName(xcb_window_t window, const std::string& utf8) {
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_NAME"),
                      Atom("UTF8_STRING"), 8, static_cast<std::uint32_t>(utf8.size()), utf8.data());
  Sync();
}

// The flag changes only the declared type; the bytes are stored as given. As STRING they stand for
// Latin-1, so UTF-8 bytes sent that way read as other characters.
void XTestDisplay::SetWmName(xcb_window_t window, const std::string& bytes, bool utf8_type) {
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                      utf8_type ? Atom("UTF8_STRING") : xcb_atom_t{XCB_ATOM_STRING}, 8,
                      static_cast<std::uint32_t>(bytes.size()), bytes.data());
  Sync();
}

void XTestDisplay::Destroy(xcb_window_t window) {
  // Forgotten first, so that the destructor does not destroy it again. An id that was never
  // recorded, such as a child's, is destroyed all the same.
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  DestroyWindows({window});
}

// With 5-6-5 masks, red 200, green 100 and blue 50 become 0xC800, 0x0320 and 0x0006, together
// 0xCB26.
std::uint32_t XTestDisplay::PixelValue(platform::Bgr colour) const {
  return Channel(colour.r, visual_->red_mask) | Channel(colour.g, visual_->green_mask) |
         Channel(colour.b, visual_->blue_mask);
}

// The picture becomes the window's background, so the server restores it by itself whenever a part
// is uncovered; nobody here answers Expose events.
void XTestDisplay::Paint(xcb_window_t window, const platform::Picture& picture) {
  int bpp = 32;
  for (auto f = xcb_setup_pixmap_formats_iterator(xcb_get_setup(connection_)); f.rem > 0;
       xcb_format_next(&f)) {
    if (f.data->depth == depth()) bpp = f.data->bits_per_pixel;
  }
  const int bytes = bpp / 8;
  const int w = picture.width();
  // Rows are padded to a multiple of four bytes: 299 pixels of two bytes are 598, sent as 600.
  const std::size_t row_bytes =
      (static_cast<std::size_t>(w) * static_cast<std::size_t>(bytes) + 3) / 4 * 4;
  const xcb_pixmap_t pixmap = xcb_generate_id(connection_);
  xcb_create_pixmap(connection_, static_cast<std::uint8_t>(depth()), pixmap, window,
                    static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(picture.height()));
  pixmaps_.push_back(pixmap);
  const xcb_gcontext_t gc = xcb_generate_id(connection_);
  xcb_create_gc(connection_, gc, pixmap, 0, nullptr);
  // Small requests: every server takes them without BIG-REQUESTS.
  const int rows_per_put = std::max<int>(1, static_cast<int>(60000 / row_bytes));
  for (int top = 0; top < picture.height(); top += rows_per_put) {
    const int rows = std::min(rows_per_put, picture.height() - top);
    std::vector<std::uint8_t> data(row_bytes * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = PixelValue(picture.At(x, top + y));
        std::uint8_t* p =
            &data[static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x * bytes)];
        // Least significant byte first: 0xCB26 is written as 0x26, 0xCB.
        for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
      }
    }
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(w),
                  static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0,
                  static_cast<std::uint8_t>(depth()), static_cast<std::uint32_t>(data.size()),
                  data.data());
  }
  xcb_free_gc(connection_, gc);
  const std::uint32_t values[] = {pixmap};
  xcb_change_window_attributes(connection_, window, XCB_CW_BACK_PIXMAP, values);
  // A new background does not show until the area is cleared. Zero width and height reach to the
  // window's far edges.
  xcb_clear_area(connection_, 0, window, 0, 0, 0, 0);
  Sync();
}

// Draws on the window's contents and leaves its background alone, so a later clear or exposure
// brings the background back.
void XTestDisplay::FillRect(xcb_window_t window, platform::Rect area, platform::Bgr colour) {
  const xcb_gcontext_t gc = xcb_generate_id(connection_);
  const std::uint32_t values[] = {PixelValue(colour)};
  xcb_create_gc(connection_, gc, window, XCB_GC_FOREGROUND, values);
  const xcb_rectangle_t r{static_cast<std::int16_t>(area.left), static_cast<std::int16_t>(area.top),
                          static_cast<std::uint16_t>(area.width()),
                          static_cast<std::uint16_t>(area.height())};
  xcb_poly_fill_rectangle(connection_, window, gc, 1, &r);
  xcb_free_gc(connection_, gc);
  Sync();
}

void XTestDisplay::MoveClient(xcb_window_t window, int x, int y) {
  // Values must follow the order of the mask bits, x before y. A negative place keeps its bit
  // pattern through the cast and the server reads it as signed.
  const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
  // Under a window manager this is only a request to it, so the window may still be at the old
  // place after Sync; callers wait for the new one.
  xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  Sync();
}

void XTestDisplay::Raise(xcb_window_t window) {
  const std::uint32_t values[] = {XCB_STACK_MODE_ABOVE};
  xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, values);
  Sync();
}

std::vector<xcb_window_t> XTestDisplay::Stacking() {
  Owned<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root()), nullptr));
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  // Children come bottom to top, frames and unmapped windows included. They are copied out because
  // the array belongs to the reply, which is freed on return.
  return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Climbs from parent to parent until the next one is the root: a framed window gives its frame, an
// unframed one itself. A window that is gone, or nested more than eight levels deep, gives
// nothing.
std::optional<xcb_window_t> XTestDisplay::TopLevelOf(xcb_window_t window) {
  for (int i = 0; i < 8; ++i) {
    Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree) return std::nullopt;
    if (tree->parent == root()) return window;
    window = tree->parent;
  }
  return std::nullopt;
}

std::optional<platform::Rect> XTestDisplay::ClientRect(xcb_window_t window) {
  Owned<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
  // The geometry's own x and y count from the parent, which may be a frame, so the window's corner
  // is translated to root coordinates instead.
  Owned<xcb_translate_coordinates_reply_t> t(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, window, root(), 0, 0), nullptr));
  if (!g || !t) return std::nullopt;
  return platform::Rect{t->dst_x, t->dst_y, t->dst_x + g->width, t->dst_y + g->height};
}

}  // namespace ddz::testing

namespace ddz::testing {

std::optional<std::array<int, 4>> XTestDisplay::FrameExtents(xcb_window_t window) {
  Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 0, window, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  // Four 32-bit numbers make 16 bytes; a missing or shorter property gives nothing. The standard
  // order is left, right, top, bottom.
  if (!reply || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::array<int, 4>{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                            static_cast<int>(v[3])};
}

void XTestDisplay::WarpPointer(int x, int y) {
  // With the root as destination, x and y are absolute places on the screen and not an offset from
  // where the pointer is.
  xcb_warp_pointer(connection_, XCB_NONE, root(), 0, 0, 0, 0, static_cast<std::int16_t>(x),
                   static_cast<std::int16_t>(y));
  Sync();
}

}  // namespace ddz::testing
