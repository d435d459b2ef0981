// The counter's working parts without its windows: deal tracking and game window tracking, with
// the four timers that drive them. The live app fires the timers from the toolkit; offline
// tracking and tests from a virtual clock.
#pragma once

#include <vector>

#include "game/tracker.h"
#include "platform/platform.h"
#include "settings/settings_file.h"
#include "tracking/game_window_tracker.h"

namespace ddz {

class CounterCore {
 public:
  CounterCore(platform::Platform& platform, SettingsStore& settings, DealDisplay& display,
              DealWindows& windows)
      : tracker(platform, display, windows),
        window(platform, settings, tracker),
        platform_(platform) {
    tracker.SetReadProblemObserver(LogReadProblem);
  }

  // Hands each timer and its tick handler to `clock` (anything with Add(Timer&, handler)), in
  // the order timers due at the same moment fire.
  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(window.tmrFindDDZ, [this] { window.OnFindTick(); });
    clock.Add(window.tmrGamePos, [this] { window.OnPosTick(); });
    tracker.AddTimersTo(clock);
  }

  // How many of the tracker's next ticks need not read (Tracker::RestableTicks) while the screen
  // over the game window has not changed since its last tick; its two timers may rest that long
  // or until WaitForChange returns with the screen changed.
  int TrackerRestableTicks() {
    const int restable = tracker.RestableTicks();
    return restable > 0 && !platform_.ScreenChangedSinceCapture() ? restable : 0;
  }
  void WaitForChange(int timeout_ms) { platform_.WaitForScreenChange(timeout_ms); }
  std::vector<const Timer*> TrackerTimers() const {
    return {&tracker.StartTimer(), &tracker.EmitTimer()};
  }

  Tracker tracker;
  GameWindowTracker window;

 private:
  // Names in the log, once each time it begins, what stops the game window being read.
  static void LogReadProblem(platform::ReadProblem was, platform::ReadProblem now);

  platform::Platform& platform_;
};

}  // namespace ddz
