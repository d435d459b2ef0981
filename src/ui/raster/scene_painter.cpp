/*
 * Repaints one dirty rectangle of a scene. PaintScene turns it into a device clip inside the
 * canvas, clears that area, and sends the background and the shown images through DrawImage in
 * order. DrawImage places and trims each picture, and Blend mixes its pixels over what is already
 * there, so the order of drawing decides the result.
 */
#include "ui/raster/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "ui/raster/device_scale.h"

namespace ddz::raster {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000u;

// x * a / 255 rounded, as Qt's raster engine computes it, so both hosts blend to the same pixels.
std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t a) {
  // For x = 255 and a = 127: t = 32385, and (32385 + 126 + 128) >> 8 = 127.
  const std::uint32_t t = x * a;
  return (t + (t >> 8) + 0x80) >> 8;
}

std::uint32_t SourceOver(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t alpha = AlphaOf(src);
  if (alpha == 255) return src;
  // Tests the whole pixel, as one with zero alpha but some colour still adds that colour below.
  if (alpha == 0 && src == 0) return dst;
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    const std::uint32_t s = (src >> (8 * c)) & 0xff;
    const std::uint32_t d = (dst >> (8 * c)) & 0xff;
    // The source is already multiplied by its alpha, so only `dst` is scaled. 0x80800000 over
    // 0xff0000ff gives 0xff80007f. The cap keeps a sum from spilling into the next channel.
    out |= std::min<std::uint32_t>(255, s + MulDiv255(d, 255 - alpha)) << (8 * c);
  }
  return out;
}

scene::Rect Intersect(const scene::Rect& a, const scene::Rect& b) {
  // Rectangles that do not meet give a right edge at or before the left, or a bottom at or above
  // the top; callers treat that as empty.
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Blends `picture` with its top-left corner at `origin`, within `clip` (device pixels).
void Blend(const Bitmap& picture, scene::Point origin, const scene::Rect& clip, Bitmap& canvas) {
  const scene::Rect area =
      Intersect(clip, {origin.x, origin.y, origin.x + picture.width, origin.y + picture.height});
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      std::uint32_t& dst = canvas.at(x, y);
      dst = SourceOver(picture.at(x - origin.x, y - origin.y), dst);
    }
  }
}

void DrawImage(PictureSource& pictures, scene::PictureId id, const scene::Rect& bounds, int dpi,
               const scene::Rect& clip, Bitmap& canvas) {
  const Bitmap* picture = pictures.Picture(id, dpi);
  if (picture == nullptr) return;
  const scene::Size natural = scene::PictureSize(id);
  const scene::Rect window_rect{bounds.left, bounds.top,
                                bounds.left + std::min(bounds.width(), natural.width),
                                bounds.top + std::min(bounds.height(), natural.height)};
  // Picture sizes round up but edges round to nearest, so a picture can exceed its rectangle. At
  // 120 dpi, 33 window pixels from 0 end at 41 while the picture is 42 wide; the clip drops the
  // last column.
  const scene::Rect device = RectToDevice(window_rect, dpi);
  Blend(*picture, {device.left, device.top}, Intersect(clip, device), canvas);
}

}  // namespace

scene::Size CanvasSize(const scene::Scene& scene, int dpi) {
  return {ToDevice(scene.size().width, dpi), ToDevice(scene.size().height, dpi)};
}

void PaintScene(const scene::Scene& scene, const scene::Rect& dirty, int dpi,
                PictureSource& pictures, Bitmap& canvas) {
  const scene::Rect clip =
      Intersect(CoveringDeviceRect(dirty, dpi), {0, 0, canvas.width, canvas.height});
  if (clip.width() <= 0 || clip.height() <= 0) return;
  // Old pixels must go first, or translucent images would blend over their own earlier painting.
  for (int y = clip.top; y < clip.bottom; ++y) {
    std::fill_n(&canvas.at(clip.left, y), clip.width(), kOpaqueBlack);
  }
  const scene::Rect whole{0, 0, scene.size().width, scene.size().height};
  DrawImage(pictures, scene.background(), whole, dpi, clip, canvas);
  for (const scene::SceneImage& image : scene.images()) {
    if (image.shown) DrawImage(pictures, image.picture, image.bounds(), dpi, clip, canvas);
  }
}

}  // namespace ddz::raster
