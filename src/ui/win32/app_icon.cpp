#include "ui/win32/app_icon.h"

#include <algorithm>

#include "win32/gdi_handles.h"

namespace ddz::ui {
namespace {

// Icons take colours not multiplied by their alpha.
std::uint32_t Straight(std::uint32_t argb) {
  const std::uint32_t a = raster::AlphaOf(argb);
  if (a == 0 || a == 255) return a == 0 ? 0 : argb;
  std::uint32_t out = a << 24;
  for (int c = 0; c < 3; ++c) {
    const std::uint32_t v = (argb >> (8 * c)) & 0xff;
    out |= std::min<std::uint32_t>(255, (v * 255 + a / 2) / a) << (8 * c);
  }
  return out;
}

}  // namespace

HICON IconFromPicture(const raster::Bitmap& picture) {
  if (picture.empty()) return nullptr;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof(header);
  header.bV5Width = picture.width;
  header.bV5Height = -picture.height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00ff0000;
  header.bV5GreenMask = 0x0000ff00;
  header.bV5BlueMask = 0x000000ff;
  header.bV5AlphaMask = 0xff000000;
  void* bits = nullptr;
  // The icon takes copies of both bitmaps.
  win32::Bitmap colour;
  {
    const win32::WindowDc screen(nullptr);
    colour.Reset(CreateDIBSection(screen.get(), reinterpret_cast<BITMAPINFO*>(&header),
                                  DIB_RGB_COLORS, &bits, nullptr, 0));
  }
  if (colour.get() == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (size_t i = 0; i < picture.pixels.size(); ++i) pixels[i] = Straight(picture.pixels[i]);
  // The mask is unused where the colour bitmap has alpha, but an icon needs one.
  const win32::Bitmap mask(CreateBitmap(picture.width, picture.height, 1, 1, nullptr));
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colour.get();
  info.hbmMask = mask.get();
  return CreateIconIndirect(&info);
}

}  // namespace ddz::ui
