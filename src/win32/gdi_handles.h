// Owners for GDI handles: a window's device context (released to its window), a memory device
// context and GDI objects such as bitmaps and fonts (deleted), each given back on every path out.
#pragma once

#include <windows.h>

#include "win32/handle_owner.h"

namespace ddz::win32 {

// The device context of a window's client area (of the whole screen for a null window).
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

struct DeleteDc {
  void operator()(HDC dc) const { DeleteDC(dc); }
};

// A memory device context compatible with the screen.
class MemoryDc : public HandleOwner<HDC, DeleteDc> {
 public:
  MemoryDc() : HandleOwner(CreateCompatibleDC(nullptr)) {}
};

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// A bitmap, font, brush or pen, deleted with DeleteObject. It must not be selected into a device
// context when it goes.
template <typename Handle>
using GdiObject = HandleOwner<Handle, DeleteGdiObject>;

using Bitmap = GdiObject<HBITMAP>;
using Font = GdiObject<HFONT>;

}  // namespace ddz::win32
