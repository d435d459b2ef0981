/*
 * Keeps one bitmap selected into a memory context that outlives every resize, so dc() stays the
 * same while bits() may change.
 */
#include "win32/dib_surface.h"

namespace ddz::win32 {

DibSurface::~DibSurface() {
  Release();
}

void DibSurface::Release() {
  // A bitmap must not be deleted while selected, so the context's own one goes back before bitmap_
  // is reset.
  if (replaced_ != nullptr) SelectObject(dc_.get(), replaced_);
  replaced_ = nullptr;
  bitmap_.Reset();
  bits_ = nullptr;
  size_ = {};
}

bool DibSurface::Resize(Size size) {
  // The same size keeps the pixels; another drops them first, so a zero or negative side leaves
  // the surface empty.
  if (size == size_ && bits_ != nullptr) return true;
  Release();
  if (dc_.get() == nullptr || size.width <= 0 || size.height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // negative: the first row in memory is the top one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_.Reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap_.get() == nullptr || bits == nullptr) {
    bitmap_.Reset();
    return false;
  }
  replaced_ = SelectObject(dc_.get(), bitmap_.get());
  bits_ = static_cast<std::uint8_t*>(bits);
  size_ = size;
  return true;
}

}  // namespace ddz::win32
