/*
 * Runs the show in a native window on one thread. The constructor makes the window and ties it to
 * the object; Run then steps the player when a scene is due and handles messages in between. A
 * step fills image_, and Procedure hands WM_PAINT to Paint, which copies image_ to the client
 * area. hwnd_ is null when creation failed or the window is gone, so created() is to be checked
 * before Run.
 */
#include "win32/table_window.h"

#include <chrono>
#include <string>

#include "sim/table_layout.h"

namespace ddztable::win32 {
namespace {

constexpr const wchar_t* kClassName = L"DdzTableStandIn";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

std::wstring Wide(const char* utf8) {
  // With -1 as the source length the count includes the terminating zero: 1 is an empty text, 0 a
  // failure.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (length <= 1) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  wide.pop_back();  // the terminating zero
  return wide;
}

bool RegisterOnce() {
  // The static runs the registration once per process and keeps its result for later windows:
  // registering the same class name again would fail.
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;  // the window's own procedure is set once it exists
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kClassName;
    return RegisterClassW(&wc) != 0;
  }();
  return registered;
}

}  // namespace

TableWindow::TableWindow(TableShow& show, double speed, std::function<void()> on_deal_begun)
    : player_(show, speed, std::move(on_deal_begun)) {
  if (!RegisterOnce()) return;
  RECT frame{0, 0, ddzsim::kClientWidth, ddzsim::kClientHeight};
  // Grows the client rectangle by caption and borders; left and top can turn negative, hence the
  // differences below.
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  hwnd_ =
      CreateWindowExW(0, kClassName, Wide(ddzsim::kWindowCaption).c_str(), kStyle, CW_USEDEFAULT,
                      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (hwnd_ == nullptr) return;
  // The pointer goes in before the procedure, so Procedure finds its object from its first message
  // on.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

TableWindow::~TableWindow() {
  if (hwnd_ != nullptr) {
    // With the pointer cleared, the WM_DESTROY sent by DestroyWindow no longer reaches this
    // object.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

int TableWindow::Run() {
  using Clock = std::chrono::steady_clock;
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  // Each step is shown, then the next falls due the step's time after it was shown.
  Clock::time_point due = Clock::now();
  bool stepping = true;
  for (;;) {
    if (stepping && Clock::now() >= due) {
      const std::optional<int> wait_ms = player_.Step(image_);
      if (player_.over()) return 0;
      InvalidateRect(hwnd_, nullptr, FALSE);
      // Paints at once instead of when the queue runs empty, so the wait below counts from a scene
      // already painted.
      UpdateWindow(hwnd_);
      stepping = wait_ms.has_value();
      if (stepping) due = Clock::now() + std::chrono::milliseconds(*wait_ms);
    }
    DWORD timeout = INFINITE;
    if (stepping) {
      // Rounded up: with 0.4 ms left, a timeout of 0 would spin the loop until the scene is due.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
      timeout = static_cast<DWORD>(std::max<long long>(0, left.count()));
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

void TableWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  // BeginPaint and EndPaint run even without a picture, as they validate the area; otherwise
  // WM_PAINT would keep coming.
  if (image_.width > 0 && image_.height > 0) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image_.width;
    info.bmiHeader.biHeight = -image_.height;  // rows from the top, as the renderer gives them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(image_.width), static_cast<DWORD>(image_.height),
                      0, 0, 0, static_cast<UINT>(image_.height), image_.bgra.data(), &info,
                      DIB_RGB_COLORS);
  }
  EndPaint(hwnd_, &paint);
}

LRESULT CALLBACK TableWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<TableWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT:
      if (self == nullptr) break;
      self->Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers the whole client area
    case WM_DESTROY:
      // Closing the window gets here through DefWindowProcW; the null hwnd_ keeps the destructor
      // from destroying it again.
      if (self != nullptr) self->hwnd_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace ddztable::win32
