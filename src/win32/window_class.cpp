#include "win32/window_class.h"

namespace ddz::win32 {

bool RegisterWindowClass(const WindowClass& window_class) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = window_class.procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  if (window_class.arrow_cursor) wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = window_class.name;
  // A class stays registered until the program ends: a second registration is refused.
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace ddz::win32
