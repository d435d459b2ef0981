#include "platform/win32/client_area_source.h"

#include <cstring>
#include <string>

namespace ddz::platform::win32 {

Size ShownClientArea(HWND window) {
  if (window == nullptr) return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // One question to the window system instead of IsWindowVisible and IsIconic (each a round trip
  // under Wine); a handle of no window has no style.
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  if ((style & WS_VISIBLE) == 0 || (style & WS_MINIMIZE) != 0) return {};
  RECT client{};
  if (!GetClientRect(window, &client)) return {};
  return {client.right - client.left, client.bottom - client.top};
}

void ClientAreaSource::Aim(HWND window, Size area) {
  if (window != window_ || area != area_ || area.width <= 0 || area.height <= 0) dc_.reset();
  window_ = window;
  area_ = area;
}

bool ClientAreaSource::ReadBand(int top, int rows, std::uint8_t* bgra) {
  const int width = area_.width;
  if (width <= 0 || rows <= 0) return false;
  // One surface for every band of the area: the last, shorter band uses its top rows.
  const Size held = surface_.size();
  if ((held.width != width || held.height < rows) && !surface_.Resize({width, rows})) {
    return false;
  }
  if (!dc_) {
    dc_.emplace(window_);
    ++contexts_taken_;
  }
  if (dc_->get() == nullptr) {  // the window has gone, or the system has no context to give
    no_dc_.Warn(
        "the game window's device context could not be obtained (GetDC): its client "
        "area reads white");
    dc_.reset();
    return false;
  }
  no_dc_.Clear();
  // Rows a copy leaves out (a window shrunk or gone since its context was taken) read white,
  // never as the last band left them.
  const std::size_t bytes = static_cast<std::size_t>(width) * 4 * rows;
  std::memset(surface_.bits(), 255, bytes);
  ++blits_;
  if (!BitBlt(surface_.dc(), 0, 0, width, rows, dc_->get(), 0, top, SRCCOPY)) {
    copy_failed_.Warn("copying the game window's pixels failed (BitBlt, error " +
                      std::to_string(GetLastError()) + ", rows " + std::to_string(top) + " to " +
                      std::to_string(top + rows - 1) +
                      "): they read white until a copy works again");
    dc_.reset();  // taken afresh at the next read
    return false;
  }
  copy_failed_.Clear();
  surface_.Flush();
  std::memcpy(bgra, surface_.bits(), bytes);
  return true;
}

}  // namespace ddz::platform::win32
