// An off-screen picture in memory that GDI copies into and out of: a 32-bit top-down DIB section
// with a memory device context, so that a copy from any display depth lands as blue, green, red,
// reserved (or alpha) bytes, row after row from the top, and pixels written there in that order
// can be copied to a window.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/geometry.h"
#include "win32/gdi_handles.h"

namespace ddz::win32 {

using platform::Size;

class DibSurface {
 public:
  DibSurface() = default;
  ~DibSurface();
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  // Makes the surface `size` large, keeping it when it already is. False when GDI could not
  // make it; the surface is then empty.
  bool Resize(Size size);

  HDC dc() const { return dc_.get(); }
  Size size() const { return size_; }
  // The pixels, `size().width * 4` bytes a row; null while the surface is empty.
  const std::uint8_t* bits() const { return bits_; }
  std::uint8_t* bits() { return bits_; }
  // Makes sure GDI has finished drawing into the surface before its bits are read.
  void Flush() const { GdiFlush(); }

 private:
  void Release();

  MemoryDc dc_;
  Bitmap bitmap_;
  HGDIOBJ replaced_ = nullptr;  // the memory context's own bitmap while the section is selected
  std::uint8_t* bits_ = nullptr;
  Size size_;
};

}  // namespace ddz::win32
