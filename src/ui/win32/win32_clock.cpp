#include "ui/win32/win32_clock.h"

#include <timeapi.h>

#include "clock/toolkit_timer_rule.h"
#include "win32/window_class.h"

namespace ddz::ui {
namespace {

constexpr wchar_t kClassName[] = L"DdzCounterClock";

}  // namespace

Win32Clock::Win32Clock() {
  // The short timers (20 and 50 ms) pace the reading of the game's screen: they keep millisecond
  // accuracy while the clock runs, as the Qt host's precise timers do, instead of the system's
  // default steps of 15.6 ms.
  fine_period_ = timeBeginPeriod(1) == TIMERR_NOERROR;
  win32::RegisterWindowClass({kClassName, &Win32Clock::WindowProc});
  // A message-only window: it receives the timers' messages and is never shown.
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Clock::~Win32Clock() {
  if (fine_period_) timeEndPeriod(1);
  if (window_ == nullptr) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i]->running_ms != 0) KillTimer(window_, i + 1);
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void Win32Clock::Add(Timer& timer, std::function<void()> on_tick) {
  entries_.push_back(std::make_unique<Entry>(Entry{&timer, std::move(on_tick)}));
  Sync();
}

void Win32Clock::Start(size_t index, int period_ms) {
  // Timer ids are the entries' places from 1; SetTimer on a running id restarts its period.
  SetTimer(window_, index + 1, static_cast<UINT>(period_ms), nullptr);
  entries_[index]->running_ms = period_ms;
}

void Win32Clock::Ticker::Stop() {
  KillTimer(clock.window_, index + 1);
  clock.entries_[index]->running_ms = 0;
}

void Win32Clock::Sync() {
  for (size_t i = 0; i < entries_.size(); ++i) LookAt(*entries_[i]->timer, Ticker{*this, i});
}

void Win32Clock::Fire(size_t index) {
  if (index >= entries_.size()) return;
  Entry& entry = *entries_[index];
  if (!TickRuns(*entry.timer, Ticker{*this, index})) {
    Sync();
    return;
  }
  entry.on_tick();
  Sync();
}

LRESULT CALLBACK Win32Clock::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    auto* clock = reinterpret_cast<Win32Clock*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (clock != nullptr && wparam >= 1) clock->Fire(wparam - 1);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace ddz::ui
