// Fires the window logic's timers (plain Timer values) from Windows timers (SetTimer on a
// message-only window) in the live app, with the same rules as the virtual clock used in tests
// and the Qt host's clock: a timer switched on starts its period when the clock next looks at it,
// one switched off stops, one left on keeps its phase, and a new interval takes effect from the
// timer's next tick.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "clock/timer.h"

namespace ddz::ui {

class Win32Clock {
 public:
  Win32Clock();
  ~Win32Clock();
  Win32Clock(const Win32Clock&) = delete;
  Win32Clock& operator=(const Win32Clock&) = delete;

  // `timer` must outlive the clock.
  void Add(Timer& timer, std::function<void()> on_tick);

  // Looks at every timer's flag: starts those switched on since the last look, stops those
  // switched off. Runs after every tick handler; a host calls it after every event it hands to
  // window logic, since any handler may switch any timer.
  void Sync();

 private:
  struct Entry {
    Timer* timer;
    std::function<void()> on_tick;
    int running_ms = 0;  // the period the Windows timer runs at; 0 while stopped
  };
  // A Windows timer of this clock as the timers' rule handles it. Windows raises periods under
  // its own minimum (10 ms); the logic's shortest is 20 ms.
  struct Ticker {
    Win32Clock& clock;
    size_t index;
    void Start(int period_ms) { clock.Start(index, period_ms); }
    void Stop();
    int RunningPeriod() const { return clock.entries_[index]->running_ms; }
  };
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void Fire(size_t index);
  void Start(size_t index, int period_ms);

  HWND window_ = nullptr;
  bool fine_period_ = false;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace ddz::ui
