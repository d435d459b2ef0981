// The window classes of this program's own windows, registered when the first window of each is
// made.
#pragma once

#include <windows.h>

namespace ddz::win32 {

struct WindowClass {
  const wchar_t* name;
  WNDPROC procedure;
  bool arrow_cursor = false;  // else the class has no cursor of its own
};

// Registers `window_class` with this program's module unless it already is; true when it is
// registered now. Safe to call for every window made.
bool RegisterWindowClass(const WindowClass& window_class);

}  // namespace ddz::win32
