#include "platform/win32/window_move.h"

#include <cstdlib>

namespace ddz::platform::win32 {
namespace {

constexpr int kBaseDpi = 96;

// The desktop's dpi (Wine's LogPixels; the system dpi on Windows).
int DesktopDpi() {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return kBaseDpi;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

bool Near(int a, int b) {
  return std::abs(a - b) <= 1;
}

}  // namespace

void MoveAndKeepOnTop(HWND window, int x, int y) {
  SetWindowPos(window, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
  RECT r{};
  if (!GetWindowRect(window, &r) || (r.left == x && r.top == y)) return;
  const int dpi = DesktopDpi();
  if (dpi == kBaseDpi) return;
  // Where the window would be had the corner been taken in 96-dpi units.
  if (!Near(r.left, MulDiv(x, kBaseDpi, dpi)) || !Near(r.top, MulDiv(y, kBaseDpi, dpi))) return;
  SetWindowPos(window, HWND_TOPMOST, MulDiv(x, dpi, kBaseDpi), MulDiv(y, dpi, kBaseDpi), 0, 0,
               SWP_NOSIZE);
}

}  // namespace ddz::platform::win32
