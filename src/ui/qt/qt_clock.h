// Fires the window logic's timers (plain Timer values) from Qt's event loop in the live app, with
// the same rules as the virtual clock used in tests: a timer switched on starts its period when
// the clock next looks at it, one switched off stops, one left on keeps its phase, and a new
// interval takes effect from the timer's next tick.
#pragma once

#include <QElapsedTimer>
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

  // Lets the `resting` timers rest while their ticks need not read, as the offline loop does
  // with a RestWatch: after each of their ticks and each Sync, `restable` is asked how many of
  // their next ticks may pass unread (0: none; a number past any deadline: until something
  // changes). Resting, they are stopped until the tick that must read is due or a Sync finds
  // `restable` at 0 (call Sync when something may have changed); `rested` is then told how many
  // of their ticks passed unread, and each fires at once.
  void SetRest(std::vector<const Timer*> resting, std::function<int()> restable,
               std::function<void(int)> rested);

  // `on_change(true)` as a rest begins and `on_change(false)` as it ends: what may end a rest
  // need only be listened for while one lasts.
  void SetRestListener(std::function<void(bool resting)> on_change) {
    rest_listener_ = std::move(on_change);
  }
  bool resting() const { return resting_; }

 private:
  struct Entry {
    Entry(Timer* t, std::function<void()> handler) : timer(t), on_tick(std::move(handler)) {}
    Timer* timer;
    std::function<void()> on_tick;
    QTimer qtimer;
    bool may_rest = false;
    bool resting = false;
    qint64 due_ms = 0;  // while resting: when its next tick was due, on since_
  };
  void Fire(Entry& entry);
  // Starts a rest when `restable_` allows one.
  void MaybeRest();
  // Ends the rest: counts the ticks passed unread and fires each resting timer.
  void Wake();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::function<int()> restable_;
  std::function<void(int)> rested_;
  std::function<void(bool)> rest_listener_;
  int rest_allowed_ = 0;  // what `restable_` said when the rest began
  bool resting_ = false;
  QTimer rest_end_;  // single shot: the tick that must read
  QElapsedTimer since_;
};

}  // namespace ddz::ui
