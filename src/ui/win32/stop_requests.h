// The console's Ctrl+C, Ctrl+Break and close as a call on the window thread, so that the program
// ends as from its own close: the console's handler thread posts a message to a message-only
// window and, for a console closing (after which the system ends the process), waits until the
// program has closed. The session's end reaches the main window itself (WM_ENDSESSION).
#pragma once

#include <windows.h>

#include <functional>

#include "win32/kernel_handle.h"

namespace ddz::ui {

class StopRequests {
 public:
  // `on_stop` is called on the window thread with the console event's number. One at a time
  // per process.
  explicit StopRequests(std::function<void(DWORD event)> on_stop);
  ~StopRequests();
  StopRequests(const StopRequests&) = delete;
  StopRequests& operator=(const StopRequests&) = delete;

  // Tells a console close waiting in the handler that the program's close steps have run.
  void Closed();

 private:
  static BOOL WINAPI ConsoleHandler(DWORD event);
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  std::function<void(DWORD)> on_stop_;
  HWND window_ = nullptr;
  win32::KernelHandle closed_;
};

}  // namespace ddz::ui
