#include "platform/x11/screen_reader.h"

#include <xcb/shm.h>

#include <algorithm>
#include <cstring>

#include "platform/x11/xcb_reply.h"

namespace ddz::platform::x11 {
namespace {

constexpr std::uint32_t kAllPlanes = ~0U;

void FillWhite(std::uint8_t* bgra, std::size_t stride, int w, int h) {
  for (int row = 0; row < h; ++row) {
    std::memset(bgra + static_cast<std::size_t>(row) * stride, 255,
                static_cast<std::size_t>(w) * 4);
  }
}

// Converts an image of w x h pixels laid out as `format` into `bgra` at `stride`.
void ConvertImage(const PixelFormat& format, const std::uint8_t* image, std::size_t image_bytes,
                  int w, int h, std::uint8_t* bgra, std::size_t stride) {
  const std::size_t row_bytes = format.RowBytes(w);
  for (int row = 0; row < h; ++row) {
    const std::size_t offset = static_cast<std::size_t>(row) * row_bytes;
    std::uint8_t* out = bgra + static_cast<std::size_t>(row) * stride;
    if (offset + row_bytes > image_bytes) {  // a short image: what is missing reads white
      std::memset(out, 255, static_cast<std::size_t>(w) * 4);
      continue;
    }
    ConvertRow(format, image + offset, w, out);
  }
}

}  // namespace

ScreenReader::ScreenReader(X11Connection& connection, bool use_shm, int shm_rows)
    : connection_(connection) {
  if (!use_shm) return;
  // Four bytes a pixel covers every depth the conversion reads.
  const std::size_t bytes = static_cast<std::size_t>(connection.screen_width()) *
                            static_cast<std::size_t>(std::max(shm_rows, 1)) * 4;
  segment_ = ShmSegment::Attach(connection.get(), bytes);
}

bool ScreenReader::Read(int x, int y, int w, int h, std::uint8_t* bgra, std::size_t stride) {
  if (w <= 0 || h <= 0) return true;
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + w, connection_.screen_width());
  const int bottom = std::min(y + h, connection_.screen_height());
  if (left >= right || top >= bottom) {
    FillWhite(bgra, stride, w, h);
    return true;
  }
  if (left != x || top != y || right != x + w || bottom != y + h) FillWhite(bgra, stride, w, h);
  std::uint8_t* inside =
      bgra + static_cast<std::size_t>(top - y) * stride + static_cast<std::size_t>(left - x) * 4;
  return ReadOnScreen(left, top, right - left, bottom - top, inside, stride);
}

bool ScreenReader::ReadOnScreen(int x, int y, int w, int h, std::uint8_t* bgra,
                                std::size_t stride) {
  if (!connection_.Alive()) return false;
  ++reads_;
  xcb_connection_t* c = connection_.get();
  const PixelFormat& format = connection_.pixel_format();
  const std::size_t image_bytes = format.RowBytes(w) * static_cast<std::size_t>(h);
  const auto x16 = static_cast<std::int16_t>(x);
  const auto y16 = static_cast<std::int16_t>(y);
  const auto w16 = static_cast<std::uint16_t>(w);
  const auto h16 = static_cast<std::uint16_t>(h);
  if (segment_ != nullptr && image_bytes <= segment_->size()) {
    auto reply = GetReply(xcb_shm_get_image_reply, c,
                          xcb_shm_get_image(c, connection_.root(), x16, y16, w16, h16, kAllPlanes,
                                            XCB_IMAGE_FORMAT_Z_PIXMAP, segment_->id(), 0));
    if (!reply) return false;
    ConvertImage(format, segment_->data(), std::min<std::size_t>(reply->size, segment_->size()), w,
                 h, bgra, stride);
    return true;
  }
  auto reply = GetReply(xcb_get_image_reply, c,
                        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, connection_.root(), x16, y16,
                                      w16, h16, kAllPlanes));
  if (!reply) return false;
  ConvertImage(format, xcb_get_image_data(reply.get()),
               static_cast<std::size_t>(xcb_get_image_data_length(reply.get())), w, h, bgra,
               stride);
  return true;
}

}  // namespace ddz::platform::x11
