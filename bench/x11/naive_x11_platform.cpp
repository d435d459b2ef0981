#include "naive_x11_platform.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace ddz::bench {
namespace {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

}  // namespace

void NaiveX11Platform::BeginCapture(platform::WindowHandle window) {
  window_ = static_cast<xcb_window_t>(window);
  std::unique_ptr<xcb_get_geometry_reply_t, FreeDeleter> geometry(
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
  area_ = geometry ? platform::Size{geometry->width, geometry->height} : platform::Size{};
}

// Reads the block straight from the window in one request. Only what the scanning tick needs:
// blocks inside the area on a 32-bit screen; anything else reads white.
void NaiveX11Platform::Capture(int x, int y, int w, int h, std::uint8_t* bgra) {
  ++captures_;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  std::memset(bgra, 255, bytes);
  if (x < 0 || y < 0 || x + w > area_.width || y + h > area_.height) return;
  std::unique_ptr<xcb_get_image_reply_t, FreeDeleter> image(xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(y), static_cast<std::uint16_t>(w),
                    static_cast<std::uint16_t>(h), ~0U),
      nullptr));
  if (!image || static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != bytes) return;
  const std::uint8_t* data = xcb_get_image_data(image.get());
  for (std::size_t i = 0; i < bytes; i += 4) {
    bgra[i] = data[i];
    bgra[i + 1] = data[i + 1];
    bgra[i + 2] = data[i + 2];
    bgra[i + 3] = 0;
  }
}

}  // namespace ddz::bench
