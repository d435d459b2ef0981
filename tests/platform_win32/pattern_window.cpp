/*
 * Draws a window whose pixels follow from their coordinates, and runs its messages on the calling
 * thread. The constructor fills the pixel buffer, creates the window and then routes its messages
 * to Procedure, which finds the object through the window's user data. Procedure blits the buffer
 * on WM_PAINT and has Paint rebuild it on WM_SIZE. Nothing is drawn unless the owning thread keeps
 * pumping messages.
 */
#include "pattern_window.h"

#include "win32/window_class.h"

namespace ddz::testing {
namespace {

constexpr const wchar_t* kClassName = L"DdzPatternWindow";

using SetThreadContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

SetThreadContextFn SetThreadContext() {
  using Generic = void (*)();
  // Looked up at run time, so the result is null where user32.dll has no such export; the
  // constructor tests for that.
  return reinterpret_cast<SetThreadContextFn>(reinterpret_cast<Generic>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
}

}  // namespace

// Each channel keeps its low 8 bits, so the pattern repeats every 256 pixels both ways. At (40,
// 30) red is 280 + 390 + 5 = 675, stored as 163.
platform::Bgr PatternAt(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
          static_cast<std::uint8_t>(x * 7 + y * 13 + 5)};
}

PatternWindow::PatternWindow(const std::wstring& caption, platform::Size client, int x, int y,
                             DPI_AWARENESS_CONTEXT awareness) {
  // The window procedure is replaced per window once it knows its pixels.
  win32::RegisterWindowClass({kClassName, DefWindowProcW, /*arrow_cursor=*/true});
  Paint(client);
  DPI_AWARENESS_CONTEXT previous = nullptr;
  // A window takes its thread's DPI awareness at creation, so the switch must come before
  // CreateWindowExW.
  if (awareness != nullptr && SetThreadContext() != nullptr)
    previous = SetThreadContext()(awareness);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  // The frame grows outwards from the client area, leaving left and top negative; hence the
  // differences below.
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  hwnd_ = CreateWindowExW(0, kClassName, caption.c_str(), style, x, y, frame.right - frame.left,
                          frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                          nullptr);
  if (hwnd_ != nullptr) {
    // Stored before the procedure is replaced, so Procedure finds the object from its first
    // message. The object must stay at this address while the window lives.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    // Shown in the awareness it was made in, as a client whose whole thread has that awareness.
    ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd_);
    PumpMessages();
  }
  if (previous != nullptr) SetThreadContext()(previous);
}

void PatternWindow::Paint(platform::Size client) {
  client_ = client;
  // Rows are packed without padding: 230 x 140 pixels take 128800 bytes.
  bgra_.resize(static_cast<std::size_t>(client.width) * client.height * 4);
  for (int py = 0; py < client.height; ++py) {
    for (int px = 0; px < client.width; ++px) {
      const platform::Bgr c = PatternAt(px, py);
      std::uint8_t* p = &bgra_[(static_cast<std::size_t>(py) * client.width + px) * 4];
      p[0] = c.b;
      p[1] = c.g;
      p[2] = c.r;
      p[3] = 0;
    }
  }
}

PatternWindow::~PatternWindow() {
  Destroy();
}

void PatternWindow::Destroy() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  hwnd_ = nullptr;
  PumpMessages();
}

LRESULT CALLBACK PatternWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<PatternWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // A window made larger or smaller shows the pattern over the whole of its new client area.
  if (message == WM_SIZE && self != nullptr && wparam != SIZE_MINIMIZED) {
    // Minimising is excluded above, so the last pattern survives it.
    self->Paint({LOWORD(lparam), HIWORD(lparam)});
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (message == WM_PAINT && self != nullptr) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = self->client_.width;
    // A negative height marks the rows as top-down, matching Paint's order.
    info.bmiHeader.biHeight = -self->client_.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(self->client_.width),
                      static_cast<DWORD>(self->client_.height), 0, 0, 0,
                      static_cast<UINT>(self->client_.height), self->bgra_.data(), &info,
                      DIB_RGB_COLORS);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool PumpUntil(const std::function<bool()>& done, int limit_ms) {
  // A round counts as 20 ms even when a message wakes it early, so 3000 allows at most 150 rounds.
  for (int waited = 0; waited < limit_ms; waited += 20) {
    if (done()) return true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    PumpMessages();
  }
  return done();
}

}  // namespace ddz::testing
