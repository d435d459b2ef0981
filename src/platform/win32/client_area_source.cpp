#include "platform/win32/client_area_source.h"

#include <cstring>

namespace ddz::platform::win32 {

Size ShownClientArea(HWND window) {
  if (window == nullptr) return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // Each of these asks the window system once; a handle of no window is not visible.
  if (!IsWindowVisible(window) || IsIconic(window)) return {};
  RECT client{};
  if (!GetClientRect(window, &client)) return {};
  return {client.right - client.left, client.bottom - client.top};
}

void ClientAreaSource::Aim(HWND window, int width) {
  dc_.reset();
  window_ = window;
  width_ = width;
}

bool ClientAreaSource::ReadBand(int top, int rows, std::uint8_t* bgra) {
  if (width_ <= 0 || rows <= 0) return false;
  // One surface for every band of the area: the last, shorter band uses its top rows.
  const Size held = surface_.size();
  if ((held.width != width_ || held.height < rows) && !surface_.Resize({width_, rows})) {
    return false;
  }
  if (!dc_) dc_.emplace(window_);
  if (dc_->get() == nullptr) return false;  // the window has gone
  ++blits_;
  if (!BitBlt(surface_.dc(), 0, 0, width_, rows, dc_->get(), 0, top, SRCCOPY)) return false;
  // A window destroyed while it was read leaves nothing trustworthy in the surface.
  if (window_ != nullptr && !IsWindow(window_)) return false;
  surface_.Flush();
  std::memcpy(bgra, surface_.bits(), static_cast<std::size_t>(width_) * 4 * rows);
  return true;
}

}  // namespace ddz::platform::win32
