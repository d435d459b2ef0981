#include "ui/qt/qt_clock.h"

#include <algorithm>

namespace ddz::ui {
namespace {

int PeriodOf(const Timer& timer) {
  return std::max(timer.interval_ms, 1);
}

// The short timers pace the reading of the game's screen, where a play may stay up for a few
// tens of milliseconds, so they keep millisecond accuracy. The slow ones (window search, once a
// second) lose nothing when the system lines their wake-ups up with others'.
Qt::TimerType TypeFor(int period_ms) {
  return period_ms <= 50 ? Qt::PreciseTimer : Qt::CoarseTimer;
}

void Start(QTimer& qtimer, int period_ms) {
  qtimer.setTimerType(TypeFor(period_ms));
  qtimer.start(period_ms);
}

}  // namespace

void QtClock::Add(Timer& timer, std::function<void()> on_tick) {
  entries_.push_back(std::make_unique<Entry>(&timer, std::move(on_tick)));
  Entry& entry = *entries_.back();
  QObject::connect(&entry.qtimer, &QTimer::timeout, &entry.qtimer, [this, &entry] { Fire(entry); });
  Sync();
}

void QtClock::Sync() {
  for (const auto& entry : entries_) {
    if (entry->timer->enabled && !entry->qtimer.isActive()) {
      Start(entry->qtimer, PeriodOf(*entry->timer));
    } else if (!entry->timer->enabled && entry->qtimer.isActive()) {
      entry->qtimer.stop();
    }
  }
}

void QtClock::Fire(Entry& entry) {
  // Switched off by code that has not synced since: it does not tick.
  if (!entry.timer->enabled) {
    Sync();
    return;
  }
  // A changed interval counts from this tick on, as the period that starts now.
  const int period = PeriodOf(*entry.timer);
  if (entry.qtimer.interval() != period) Start(entry.qtimer, period);
  entry.on_tick();
  Sync();
}

}  // namespace ddz::ui
