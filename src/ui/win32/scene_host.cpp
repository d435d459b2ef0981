#include "ui/win32/scene_host.h"

#include <commctrl.h>
#include <shellscalingapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "ui/raster/device_scale.h"
#include "ui/raster/scene_painter.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace ddz::ui {
namespace {

constexpr wchar_t kClassName[] = L"DdzCounterSceneWindow";
constexpr UINT_PTR kTooltipTool = 1;
constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

bool AnyButtonDown() {
  for (const int key : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2}) {
    if ((GetKeyState(key) & 0x8000) != 0) return true;
  }
  return false;
}

// A monitor of the desktop: its rectangle and dpi, and the part the task bar leaves free.
struct DesktopMonitor {
  MonitorArea area;
  scene::Rect work;  // device pixels
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM out) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  UINT dpi_x = raster::kBaseDpi;
  UINT dpi_y = raster::kBaseDpi;
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpi_x, &dpi_y))) dpi_x = 96;
  auto& monitors = *reinterpret_cast<std::vector<DesktopMonitor>*>(out);
  const DesktopMonitor m{
      {{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom},
       static_cast<int>(dpi_x)},
      {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom}};
  // The primary monitor first: a point on no monitor goes to the nearest, else to it.
  if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0) {
    monitors.insert(monitors.begin(), m);
  } else {
    monitors.push_back(m);
  }
  return TRUE;
}

std::vector<DesktopMonitor> DesktopMonitors() {
  std::vector<DesktopMonitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) {
    const scene::Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    monitors.push_back({{screen, static_cast<int>(GetDpiForSystem())}, screen});
  }
  return monitors;
}

std::vector<MonitorArea> AllMonitors() {
  std::vector<MonitorArea> areas;
  for (const DesktopMonitor& m : DesktopMonitors()) areas.push_back(m.area);
  return areas;
}

// The monitor whose device pixels hold `device`, else the nearest to it.
const MonitorArea& MonitorAtDevice(scene::Point device, std::span<const MonitorArea> monitors) {
  const MonitorArea* nearest = &monitors.front();
  long long best = -1;
  for (const MonitorArea& m : monitors) {
    const scene::Rect& r = m.device;
    const long long dx = std::max({0, r.left - device.x, device.x - (r.right - 1)});
    const long long dy = std::max({0, r.top - device.y, device.y - (r.bottom - 1)});
    const long long d = dx * dx + dy * dy;
    if (d == 0) return m;
    if (best < 0 || d < best) {
      best = d;
      nearest = &m;
    }
  }
  return *nearest;
}

}  // namespace

Win32SceneHost::Win32SceneHost(scene::SceneWindow& window, raster::PictureSource& pictures,
                               std::function<void()> after_event, TaskBarEntry task_bar)
    : window_(window), pictures_(pictures), after_event_(std::move(after_event)) {
  win32::RegisterWindowClass({kClassName, &Win32SceneHost::WindowProc, /*arrow_cursor=*/true});
  const bool own_entry = task_bar == TaskBarEntry::kOwn;
  const DWORD ex_style = own_entry ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
  // A window with a task bar button of its own minimises from it, as players expect; the box
  // (never drawn: the window has no frame) is also what makes Wine minimise the window when the
  // window manager iconifies it, so that a later restore finds it minimised.
  const DWORD style = own_entry ? WS_POPUP | WS_MINIMIZEBOX : WS_POPUP;
  const std::wstring caption = win32::WideFromUtf8(window_.Caption());
  const scene::Size size = window_.scene().size();
  CreateWindowExW(ex_style, kClassName, caption.c_str(), style, 0, 0, size.width, size.height,
                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
  CreateTooltip();
  window_.scene().SetChangeListener([this] { TakeSceneDamage(); });
  UseDpi(static_cast<int>(GetDpiForWindow(hwnd_)));
}

Win32SceneHost::~Win32SceneHost() {
  window_.scene().SetChangeListener(nullptr);
  // The tooltip goes before its font.
  if (tooltip_ != nullptr) DestroyWindow(tooltip_);
  if (hwnd_ != nullptr) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

const wchar_t* Win32SceneHost::ClassName() {
  return kClassName;
}

void Win32SceneHost::SetMessageHandler(UINT message, std::function<void()> handler) {
  message_handlers_.emplace_back(message, std::move(handler));
}

scene::Size Win32SceneHost::DeviceSize(int dpi) const {
  return raster::CanvasSize(window_.scene(), dpi);
}

void Win32SceneHost::UseDpi(int dpi) {
  dpi_ = dpi > 0 ? dpi : raster::kBaseDpi;
  const scene::Size size = DeviceSize(dpi_);
  // Rows from the top and pixels as blue, green, red, alpha bytes, as the canvas keeps them.
  buffer_.Resize(size);

  canvas_ = raster::Bitmap(size.width, size.height);
  window_.scene().TakeDamage();  // the whole scene is painted now
  pending_.clear();
  raster::PaintScene(window_.scene(),
                     {0, 0, window_.scene().size().width, window_.scene().size().height}, dpi_,
                     pictures_, canvas_);
  if (buffer_.bits() != nullptr) {
    std::memcpy(buffer_.bits(), canvas_.pixels.data(),
                canvas_.pixels.size() * sizeof(std::uint32_t));
  }
  SetWindowPos(hwnd_, nullptr, 0, 0, size.width, size.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd_, nullptr, FALSE);
  UpdateTooltipArea();
}

void Win32SceneHost::TakeSceneDamage() {
  // Told in the middle of a change (a move damages the old place before the image leaves it):
  // the rectangles are painted when the window paints, from the scene as it then is.
  for (const scene::Rect& r : window_.scene().TakeDamage()) {
    pending_.push_back(r);
    const scene::Rect d = raster::CoveringDeviceRect(r, dpi_);
    const RECT rect{d.left, d.top, d.right, d.bottom};
    InvalidateRect(hwnd_, &rect, FALSE);
  }
}

void Win32SceneHost::PaintPending() {
  for (const scene::Rect& r : pending_) {
    raster::PaintScene(window_.scene(), r, dpi_, pictures_, canvas_);
    const scene::Rect d = raster::CoveringDeviceRect(r, dpi_);
    const int left = std::max(d.left, 0);
    const int right = std::min(d.right, canvas_.width);
    if (buffer_.bits() == nullptr || left >= right) continue;
    constexpr size_t kPixelBytes = sizeof(std::uint32_t);
    for (int y = std::max(d.top, 0); y < std::min(d.bottom, canvas_.height); ++y) {
      const size_t first =
          static_cast<size_t>(y) * static_cast<size_t>(canvas_.width) + static_cast<size_t>(left);
      std::memcpy(buffer_.bits() + first * kPixelBytes, &canvas_.at(left, y),
                  static_cast<size_t>(right - left) * kPixelBytes);
    }
  }
  pending_.clear();
}

void Win32SceneHost::OnPaint() {
  PaintPending();
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  const RECT& r = ps.rcPaint;
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, buffer_.dc(), r.left, r.top,
         SRCCOPY);
  EndPaint(hwnd_, &ps);
}

MonitorArea Win32SceneHost::WindowMonitor() const {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &info);
  return {{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom},
          dpi_};
}

scene::Point Win32SceneHost::ScenePointOf(LPARAM lparam) const {
  return {raster::FromDevice(GET_X_LPARAM(lparam), dpi_),
          raster::FromDevice(GET_Y_LPARAM(lparam), dpi_)};
}

scene::Point Win32SceneHost::CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return LogicalOf({p.x, p.y}, WindowMonitor());
}

scene::Point Win32SceneHost::Position() {
  RECT r{};
  GetWindowRect(hwnd_, &r);
  return LogicalOf({r.left, r.top}, WindowMonitor());
}

std::vector<scene::Rect> Win32SceneHost::WorkAreas() {
  std::vector<scene::Rect> areas;
  for (const DesktopMonitor& m : DesktopMonitors()) {
    const scene::Point top_left = LogicalOf({m.work.left, m.work.top}, m.area);
    const scene::Point bottom_right = LogicalOf({m.work.right, m.work.bottom}, m.area);
    areas.push_back({top_left.x, top_left.y, bottom_right.x, bottom_right.y});
  }
  return areas;
}

scene::Point Win32SceneHost::ToScreenPixels(scene::Point p) {
  const std::vector<MonitorArea> monitors = AllMonitors();
  return DeviceOf(p, MonitorAt(p, monitors));
}

scene::Point Win32SceneHost::FromScreenPixels(scene::Point p) {
  const std::vector<MonitorArea> monitors = AllMonitors();
  return LogicalOf(p, MonitorAtDevice(p, monitors));
}

void Win32SceneHost::MoveTo(scene::Point top_left) {
  const std::vector<MonitorArea> monitors = AllMonitors();
  const MonitorArea& monitor = MonitorAt(top_left, monitors);
  const scene::Point device = DeviceOf(top_left, monitor);
  SetWindowPos(hwnd_, nullptr, device.x, device.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // On a monitor of another scale the window takes that scale (the system may already have told
  // it so); the corner stays where the logic put it.
  const int dpi = static_cast<int>(GetDpiForWindow(hwnd_));
  if (dpi != dpi_) UseDpi(dpi);
  SetWindowPos(hwnd_, nullptr, device.x, device.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32SceneHost::Show() {
  ShowWindow(hwnd_, SW_SHOW);
}

void Win32SceneHost::Hide() {
  EndOwnDrag();
  ShowWindow(hwnd_, SW_HIDE);
}

bool Win32SceneHost::IsShown() const {
  return IsWindowVisible(hwnd_) != FALSE;
}

void Win32SceneHost::Raise() {
  // A minimised window is brought back first: raised while minimised it would stay out of sight.
  if (IsIconic(hwnd_) != FALSE) ShowWindow(hwnd_, SW_RESTORE);
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(hwnd_);
}

void Win32SceneHost::MakeLayered() {
  const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
  SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, style | WS_EX_LAYERED);
  SetLayeredWindowAttributes(hwnd_, 0, 255, LWA_ALPHA);
}

void Win32SceneHost::StartDrag() {
  if (dragging_itself_ || !AnyButtonDown()) return;
  if ((GetKeyState(VK_LBUTTON) & 0x8000) != 0) {
    // The system moves the window as from a press on its caption, until the button goes up.
    ReleaseCapture();
    SendMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    swallow_release_ = AnyButtonDown();
    return;
  }
  // The system's move follows the left button only: other buttons are followed here.
  POINT cursor{};
  RECT r{};
  GetCursorPos(&cursor);
  GetWindowRect(hwnd_, &r);
  drag_offset_ = {cursor.x - r.left, cursor.y - r.top};
  dragging_itself_ = true;
  SetCapture(hwnd_);
}

void Win32SceneHost::EndOwnDrag() {
  if (!dragging_itself_) return;
  dragging_itself_ = false;
  if (GetCapture() == hwnd_) ReleaseCapture();
}

void Win32SceneHost::AfterEvent() {
  if (after_event_) after_event_();
}

void Win32SceneHost::OnButtonDown(LPARAM lparam) {
  if (dragging_itself_) return;  // another button during a drag: the drag has the pointer
  swallow_release_ = false;
  // Held so that the release reaches the window wherever it happens: the logic decides whether
  // a release off the button counts.
  SetCapture(hwnd_);
  window_.OnPress(ScenePointOf(lparam));
  AfterEvent();
}

void Win32SceneHost::OnButtonUp(LPARAM lparam, WPARAM held) {
  const bool last_button = (held & kAnyButton) == 0;
  if (dragging_itself_) {
    if (last_button) EndOwnDrag();
    return;
  }
  if (swallow_release_) {
    swallow_release_ = !last_button;
    return;
  }
  if (last_button && GetCapture() == hwnd_) ReleaseCapture();
  window_.OnRelease(ScenePointOf(lparam));
  AfterEvent();
}

void Win32SceneHost::OnMouseMove(LPARAM lparam, WPARAM held) {
  if (dragging_itself_) {
    if ((held & kAnyButton) != 0) {
      POINT cursor{};
      GetCursorPos(&cursor);
      SetWindowPos(hwnd_, nullptr, cursor.x - drag_offset_.x, cursor.y - drag_offset_.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return;
    }
    EndOwnDrag();  // the button went up where this window did not see it
  }
  if (swallow_release_) {
    if ((held & kAnyButton) != 0) return;  // still the system's move
    swallow_release_ = false;
  }
  if (!tracking_leave_) {
    // Told once the pointer is off the window: the hover ticks rest while it rests, and must see
    // it go.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd_, 0};
    tracking_leave_ = TrackMouseEvent(&track) != FALSE;
  }
  const scene::Point p = ScenePointOf(lparam);
  // A new image under the pointer: the shown tip goes, and the next one asks for its own text.
  const std::optional<scene::ImageId> under = window_.scene().TopmostAt(p);
  const int image = under ? *under : -1;
  if (image != tooltip_image_) {
    tooltip_image_ = image;
    if (tooltip_ != nullptr) SendMessageW(tooltip_, TTM_POP, 0, 0);
  }
  window_.OnMouseMove(p);
  AfterEvent();
}

void Win32SceneHost::CreateTooltip() {
  static const bool controls_ready = [] {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)controls_ready;
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (tooltip_ == nullptr) return;
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = hwnd_;
  tool.uId = kTooltipTool;
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32SceneHost::UpdateTooltipArea() {
  if (tooltip_ == nullptr) return;
  // The tips name cards in Chinese: a font with the GB2312 characters (the system picks the
  // nearest it has when this one is missing), at the window's dpi.
  LOGFONTW look{};
  look.lfHeight = -MulDiv(9, dpi_, 72);
  look.lfWeight = FW_NORMAL;
  look.lfCharSet = GB2312_CHARSET;
  look.lfQuality = CLEARTYPE_QUALITY;
  wcscpy_s(look.lfFaceName, L"Microsoft YaHei");
  HFONT font = CreateFontIndirectW(&look);
  if (font != nullptr) {
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    tooltip_font_.Reset(font);  // the old one is no longer the tooltip's
  }
  // A width makes the control break lines at the tips' line feeds (the insight window's lists).
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, MulDiv(360, dpi_, 96));
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = hwnd_;
  tool.uId = kTooltipTool;
  GetClientRect(hwnd_, &tool.rect);
  SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CALLBACK Win32SceneHost::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* host =
        static_cast<Win32SceneHost*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    host->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
  }
  auto* host = reinterpret_cast<Win32SceneHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (host == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  return host->Handle(message, wparam, lparam);
}

LRESULT Win32SceneHost::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // every pixel comes from the back buffer
    case WM_MOUSEMOVE:
      OnMouseMove(lparam, wparam);
      return 0;
    case WM_MOUSELEAVE:
      tracking_leave_ = false;
      window_.OnPointerLeave();
      AfterEvent();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      OnButtonDown(lparam);
      return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
      OnButtonUp(lparam, wparam);
      return message == WM_XBUTTONUP ? TRUE : 0;
    case WM_CAPTURECHANGED:
      if (dragging_itself_ && reinterpret_cast<HWND>(lparam) != hwnd_) dragging_itself_ = false;
      return 0;
    case WM_CLOSE:
      // The logic decides what closing means: it hides the window or ends the program.
      window_.OnCloseRequest();
      AfterEvent();
      return 0;
    case WM_DISPLAYCHANGE:
      if (on_monitors_changed_) {
        on_monitors_changed_();
        AfterEvent();
      }
      return 0;
    case WM_SETTINGCHANGE:
      // A task bar moved or resized changes a monitor's work area.
      if (wparam == SPI_SETWORKAREA && on_monitors_changed_) {
        on_monitors_changed_();
        AfterEvent();
      }
      break;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam != FALSE && on_end_session_) on_end_session_();
      return 0;
    case WM_GETDPISCALEDSIZE: {
      // The size at the new dpi is the scene's, not the old size scaled by the system.
      const scene::Size size = DeviceSize(static_cast<int>(wparam));
      *reinterpret_cast<SIZE*>(lparam) = {size.width, size.height};
      return TRUE;
    }
    case WM_DPICHANGED: {
      const RECT suggested = *reinterpret_cast<const RECT*>(lparam);
      UseDpi(LOWORD(wparam));
      SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->hwndFrom == tooltip_ && header->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lparam);
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(hwnd_, &p);
        tooltip_text_ = win32::WideFromUtf8(window_.scene().TooltipAt(
            {raster::FromDevice(p.x, dpi_), raster::FromDevice(p.y, dpi_)}));
        info->lpszText = tooltip_text_.data();
        return 0;
      }
      break;
    }
    default:
      for (const auto& [wanted, handler] : message_handlers_) {
        if (message == wanted) {
          handler();
          AfterEvent();
          return 0;
        }
      }
      break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace ddz::ui
