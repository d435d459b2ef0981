// Fires the window logic's timers (plain Timer values) from Qt's event loop in the live app, with
// the same rules as the virtual clock used in tests: a timer switched on starts its period when
// the clock next looks at it, one switched off stops, one left on keeps its phase, and a new
// interval takes effect from the timer's next tick.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "clock/timer.h"

namespace ddz::ui {

class QtClock {
 public:
  QtClock() = default;
  QtClock(const QtClock&) = delete;
  QtClock& operator=(const QtClock&) = delete;

  // `timer` must outlive the clock. Timers due at the same moment fire in the order added.
  void Add(Timer& timer, std::function<void()> on_tick);

  // Looks at every timer's flag: starts those switched on since the last look, stops those
  // switched off. Runs after every tick handler; a host calls it after every pointer or close
  // event it hands to window logic, since any handler may switch any timer.
  void Sync();

 private:
  struct Entry {
    Entry(Timer* t, std::function<void()> handler) : timer(t), on_tick(std::move(handler)) {}
    Timer* timer;
    std::function<void()> on_tick;
    QTimer qtimer;
  };
  void Fire(Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace ddz::ui
