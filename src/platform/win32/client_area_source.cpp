#include "platform/win32/client_area_source.h"

#include <cstring>

namespace ddz::platform::win32 {

Size ShownClientArea(HWND window) {
  if (window == nullptr) return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!IsWindow(window) || !IsWindowVisible(window) || IsIconic(window)) return {};
  RECT client{};
  if (!GetClientRect(window, &client)) return {};
  return {client.right - client.left, client.bottom - client.top};
}

void ClientAreaSource::Aim(HWND window, int width) {
  window_ = window;
  width_ = width;
}

bool ClientAreaSource::ReadBand(int top, int rows, std::uint8_t* bgra) {
  if (width_ <= 0 || rows <= 0 || !surface_.Resize({width_, rows})) return false;
  {
    const WindowDc source(window_);
    if (source.get() == nullptr) return false;  // the window has gone
    ++blits_;
    if (!BitBlt(surface_.dc(), 0, 0, width_, rows, source.get(), 0, top, SRCCOPY)) return false;
  }
  // A window destroyed while it was read leaves nothing trustworthy in the surface.
  if (window_ != nullptr && !IsWindow(window_)) return false;
  surface_.Flush();
  std::memcpy(bgra, surface_.bits(), static_cast<std::size_t>(width_) * 4 * rows);
  return true;
}

}  // namespace ddz::platform::win32
