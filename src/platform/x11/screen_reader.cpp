/*
 * Clips each requested rectangle to the drawable, fetches what is left of it from the X server and
 * converts it into the caller's rows. Read and the one-argument ReadMany both end in the ReadMany
 * that takes a drawable, which calls ReadBatch until the list of clipped pieces is used up. A
 * batch sends its requests first and collects the replies afterwards, through the shared segment
 * or in the replies themselves. Failure is kept per piece in `ok`, so one refused rectangle does
 * not spoil the others.
 */
#include "platform/x11/screen_reader.h"

#include <xcb/shm.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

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
  // Source rows advance by the padded length and output rows by the caller's stride, so the two
  // must not be mixed up.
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
  // A null segment is no error: ReadBatch then takes the reply path. A 1920-pixel-wide screen with
  // 100 rows asks for 1920 * 100 * 4 = 768000 bytes, and a row count below 1 counts as 1.
  segment_ = ShmSegment::Attach(connection.get(), bytes);
}

// A piece's part that lies on the screen, and how many bytes the server sends for it.
struct ScreenReader::OnScreen {
  // Points into the caller's span, so it is good only while ReadMany runs.
  Piece* piece;
  int x, y, w, h;
  std::uint8_t* bgra;
  std::size_t image_bytes;
};

bool ScreenReader::Read(int x, int y, int w, int h, std::uint8_t* bgra, std::size_t stride) {
  Piece piece{x, y, w, h, bgra, stride};
  ReadMany({&piece, 1});
  return piece.ok;
}

ScreenReader::Drawable ScreenReader::Screen() const {
  return {connection_.root(), connection_.screen_width(), connection_.screen_height()};
}

void ScreenReader::ReadMany(std::span<Piece> pieces) {
  ReadMany(Screen(), pieces);
}

void ScreenReader::ReadMany(const Drawable& from, std::span<Piece> pieces) {
  const PixelFormat& format = connection_.pixel_format();
  std::vector<OnScreen> on_screen;
  for (Piece& p : pieces) {
    // Only a failed read clears this again, so an empty rectangle, or one wholly outside the
    // drawable, counts as read.
    p.ok = true;
    if (p.w <= 0 || p.h <= 0) continue;
    const int left = std::max(p.x, 0);
    const int top = std::max(p.y, 0);
    const int right = std::min(p.x + p.w, from.width);
    const int bottom = std::min(p.y + p.h, from.height);
    const bool inside = left == p.x && top == p.y && right == p.x + p.w && bottom == p.y + p.h;
    // White goes over the whole piece first and the visible part is written on top. With x = -10
    // and w = 30 on a wide drawable, left is 0 and right is 20, so 20 pixels are asked for and
    // land 40 bytes into each row.
    if (!inside) FillWhite(p.bgra, p.stride, p.w, p.h);
    if (left >= right || top >= bottom) continue;
    std::uint8_t* at = p.bgra + static_cast<std::size_t>(top - p.y) * p.stride +
                       static_cast<std::size_t>(left - p.x) * 4;
    on_screen.push_back({&p, left, top, right - left, bottom - top, at,
                         format.RowBytes(right - left) * static_cast<std::size_t>(bottom - top)});
  }
  if (on_screen.empty()) return;
  if (!connection_.Alive()) {
    for (const OnScreen& o : on_screen) o.piece->ok = false;
    return;
  }
  // This ends because ReadBatch takes at least the piece at `next`: the shared path is chosen only
  // when that piece fits, and the reply path takes it untested.
  for (std::size_t next = 0; next < on_screen.size();) {
    next = ReadBatch(from.id, on_screen, next);
  }
}

std::size_t ScreenReader::ReadBatch(xcb_drawable_t from, std::span<OnScreen> pieces,
                                    std::size_t first) {
  ++round_trips_;
  xcb_connection_t* c = connection_.get();
  const PixelFormat& format = connection_.pixel_format();
  const auto request = [](const OnScreen& o) {
    return std::tuple{static_cast<std::int16_t>(o.x), static_cast<std::int16_t>(o.y),
                      static_cast<std::uint16_t>(o.w), static_cast<std::uint16_t>(o.h)};
  };
  const bool shared = segment_ != nullptr && pieces[first].image_bytes <= segment_->size();
  if (shared) {
    // Each piece at its own place in the segment, as many as fit.
    std::vector<std::pair<std::size_t, xcb_shm_get_image_cookie_t>> asked;
    std::size_t used = 0;
    std::size_t end = first;
    for (; end < pieces.size() && pieces[end].image_bytes <= segment_->size() - used; ++end) {
      const auto [x, y, w, h] = request(pieces[end]);
      asked.emplace_back(
          used, xcb_shm_get_image(c, from, x, y, w, h, kAllPlanes, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                  segment_->id(), static_cast<std::uint32_t>(used)));
      // Rounds the next offset up to a multiple of 4: a piece of 1001 bytes at offset 0 puts the
      // next one at 1004.
      used += (pieces[end].image_bytes + 3) & ~std::size_t{3};
      ++reads_;
    }
    // Every piece must be converted before returning, because the next batch writes into the
    // segment from offset 0 again.
    for (std::size_t i = first; i < end; ++i) {
      const OnScreen& o = pieces[i];
      const auto [offset, cookie] = asked[i - first];
      auto reply = GetReply(xcb_shm_get_image_reply, c, cookie);
      if (!reply) {
        o.piece->ok = false;
        continue;
      }
      // The size the server reports is capped at what the segment holds past this offset, so the
      // conversion cannot read beyond its end.
      ConvertImage(format, segment_->data() + offset,
                   std::min<std::size_t>(reply->size, segment_->size() - offset), o.w, o.h, o.bgra,
                   o.piece->stride);
    }
    return end;
  }
  // Through the replies: every piece up to the next that shared memory can take.
  std::vector<xcb_get_image_cookie_t> asked;
  std::size_t end = first;
  for (; end < pieces.size(); ++end) {
    // Stops at a piece the segment could hold, leaving it to the next batch. With a 1000-byte
    // segment and pieces of 5000, 6000 and 400 bytes, the first two go here and the third through
    // shared memory.
    if (end > first && segment_ != nullptr && pieces[end].image_bytes <= segment_->size()) break;
    const auto [x, y, w, h] = request(pieces[end]);
    asked.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, from, x, y, w, h, kAllPlanes));
    ++reads_;
  }
  for (std::size_t i = first; i < end; ++i) {
    const OnScreen& o = pieces[i];
    auto reply = GetReply(xcb_get_image_reply, c, asked[i - first]);
    if (!reply) {
      o.piece->ok = false;
      continue;
    }
    ConvertImage(format, xcb_get_image_data(reply.get()),
                 static_cast<std::size_t>(xcb_get_image_data_length(reply.get())), o.w, o.h, o.bgra,
                 o.piece->stride);
  }
  return end;
}

}  // namespace ddz::platform::x11
