#include "platform/win32/win32_backend.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/bands/band_cache.h"
#include "platform/win32/client_area_source.h"
#include "platform/win32/monitor_work_areas.h"
#include "platform/win32/window_dpi_scope.h"
#include "platform/win32/window_move.h"
#include "win32/wide_text.h"

namespace ddz::platform {
namespace {

HWND ToHwnd(WindowHandle handle) {
  return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle));
}

// A handle that names no live window.
bool Gone(WindowHandle handle) {
  return handle == kNoWindow || !IsWindow(ToHwnd(handle));
}

}  // namespace

struct Win32Backend::State {
  Win32Options options;
  win32::ClientAreaSource source;
  BandCache cache;
  std::optional<win32::WindowDpiScope> dpi;  // held for the length of a bracket
  // The awareness of the window last read, asked once: a window keeps the one it was made in.
  HWND dpi_window = nullptr;
  DPI_AWARENESS_CONTEXT dpi_context = nullptr;
  Point cursor;

  DPI_AWARENESS_CONTEXT DpiContextOf(HWND window) {
    if (window != dpi_window || dpi_context == nullptr) {
      dpi_window = window;
      dpi_context = win32::WindowDpiContext(window);
    }
    return dpi_context;
  }
};

Win32Backend::Win32Backend(Win32Options options) : state_(std::make_unique<State>()) {
  state_->options = options;
}
Win32Backend::~Win32Backend() = default;

int Win32Backend::Blits() const {
  return state_->source.blits();
}

int Win32Backend::DeviceContextsTaken() const {
  return state_->source.contexts_taken();
}

bool Win32Backend::ReadsInWindowDpi() const {
  return state_->dpi && state_->dpi->switched();
}

WindowHandle Win32Backend::FindTopLevelWindowWhere(std::string_view caption,
                                                   const WindowFilter& accept) {
  const std::wstring wide = ddz::win32::WideFromUtf8(caption);
  if (!accept) {
    HWND found = FindWindowW(nullptr, wide.c_str());
    return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(found));
  }
  // Every top-level window of the caption in turn, top of the stack first, as FindWindow
  // finds them: another program's window may bear the caption too (a folder of that name).
  HWND found = nullptr;
  for (HWND w = FindWindowExW(nullptr, nullptr, nullptr, wide.c_str()); w != nullptr;
       w = FindWindowExW(nullptr, w, nullptr, wide.c_str())) {
    RECT client{};
    {
      // Measured in the window's own pixels, as it is read.
      const win32::WindowDpiScope scope(w);
      if (!GetClientRect(w, &client)) continue;
    }
    const WindowHandle handle = static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(w));
    if (accept(handle, Size{client.right - client.left, client.bottom - client.top})) {
      found = w;
      break;
    }
  }
  return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(found));
}

std::optional<Rect> Win32Backend::WindowRect(WindowHandle window) {
  if (Gone(window)) return std::nullopt;
  RECT r{};
  if (!GetWindowRect(ToHwnd(window), &r)) return std::nullopt;
  return Rect{r.left, r.top, r.right, r.bottom};
}

void Win32Backend::MoveAndKeepOnTop(WindowHandle window, int x, int y) {
  if (Gone(window)) return;
  win32::MoveAndKeepOnTop(ToHwnd(window), x, y);
}

std::vector<Rect> Win32Backend::MonitorWorkAreas() {
  return win32::MonitorWorkAreas();
}

Point Win32Backend::CursorPos() {
  POINT p{};
  if (GetCursorPos(&p)) state_->cursor = Point{p.x, p.y};
  return state_->cursor;
}

void Win32Backend::BeginCapture(WindowHandle window) {
  State& s = *state_;
  s.dpi.reset();
  const HWND hwnd = ToHwnd(window);
  // Measured and read in the window's own awareness: its own pixels, not the scaled screen's.
  // (A handle that names no window has no awareness to take, and shows no area.)
  s.dpi.emplace(s.DpiContextOf(hwnd));
  const Size area = win32::ShownClientArea(hwnd);
  s.source.Aim(hwnd, area);
  s.cache.Start(area, s.options.band_rows > 0 ? s.options.band_rows : area.height);
}

void Win32Backend::EndCapture() {
  state_->cache.Close();
  state_->dpi.reset();
}

Size Win32Backend::CaptureArea() const {
  return state_->cache.area();
}

void Win32Backend::Capture(int x, int y, int w, int h, std::uint8_t* bgra) {
  state_->cache.Copy(x, y, w, h, bgra, state_->source);
}

}  // namespace ddz::platform
