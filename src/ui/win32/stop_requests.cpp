/*
 * Carries console events from the system's handler thread to the window thread. The static
 * callbacks get no object pointer, so they reach the window, the event and the object through
 * atomics, which the constructor fills before it adds the handler. The destructor removes the
 * handler first, then clears them. on_stop_ runs when the window thread dispatches the posted
 * message, and Closed ends the handler's wait.
 */
#include "ui/win32/stop_requests.h"

#include <atomic>
#include <stdexcept>

#include "win32/window_class.h"

namespace ddz::ui {
namespace {

constexpr wchar_t kClassName[] = L"DdzCounterStopRequests";
constexpr UINT kStopMessage = WM_APP + 1;
// The system gives a closing console's handlers about five seconds before it ends the process.
constexpr DWORD kCloseWaitMs = 4000;

std::atomic<StopRequests*> g_current{nullptr};
std::atomic<HWND> g_window{nullptr};
std::atomic<HANDLE> g_closed{nullptr};

}  // namespace

StopRequests::StopRequests(std::function<void(DWORD)> on_stop) : on_stop_(std::move(on_stop)) {
  StopRequests* expected = nullptr;
  // The exchange succeeds only from null, so a second object throws before it makes a window or
  // touches the first one's globals.
  if (!g_current.compare_exchange_strong(expected, this)) {
    throw std::logic_error("one StopRequests per process");
  }
  win32::RegisterWindowClass({kClassName, &StopRequests::WindowProc});
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  // Manual reset: once Closed has set it, it stays set, and a handler that starts waiting later
  // returns at once.
  closed_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  g_window = window_;
  g_closed = closed_.get();
  SetConsoleCtrlHandler(&StopRequests::ConsoleHandler, TRUE);
}

StopRequests::~StopRequests() {
  SetConsoleCtrlHandler(&StopRequests::ConsoleHandler, FALSE);
  g_window = nullptr;
  g_closed = nullptr;
  if (window_ != nullptr) DestroyWindow(window_);
  closed_.Reset();
  g_current = nullptr;
}

void StopRequests::Closed() {
  if (closed_.get() != nullptr) SetEvent(closed_.get());
}

BOOL WINAPI StopRequests::ConsoleHandler(DWORD event) {
  // Runs on a thread of its own: it only posts, and waits where the system would end the
  // process on return.
  const HWND window = g_window;
  if (window == nullptr) return FALSE;
  PostMessageW(window, kStopMessage, event, 0);
  // After Ctrl+C or Ctrl+Break the process lives on, so those return without waiting.
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    if (const HANDLE closed = g_closed; closed != nullptr)
      WaitForSingleObject(closed, kCloseWaitMs);
  }
  return TRUE;
}

LRESULT CALLBACK StopRequests::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kStopMessage) {
    if (StopRequests* self = g_current; self != nullptr && self->on_stop_) {
      self->on_stop_(static_cast<DWORD>(wparam));
    }
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace ddz::ui
