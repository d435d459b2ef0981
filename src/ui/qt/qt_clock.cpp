#include "ui/qt/qt_clock.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "clock/rest_arithmetic.h"
#include "clock/toolkit_timer_rule.h"

namespace ddz::ui {
namespace {

// The short timers pace the reading of the game's screen, where a play may stay up for a few
// tens of milliseconds, so they keep millisecond accuracy. The slow ones (window search, once a
// second) lose nothing when the system lines their wake-ups up with others'.
Qt::TimerType TypeFor(int period_ms) {
  return period_ms <= 50 ? Qt::PreciseTimer : Qt::CoarseTimer;
}

// A QTimer as the timers' rule handles it.
struct QtTicker {
  QTimer& qtimer;
  void Start(int period_ms) {
    qtimer.setTimerType(TypeFor(period_ms));
    qtimer.start(period_ms);
  }
  void Stop() { qtimer.stop(); }
  int RunningPeriod() const { return qtimer.isActive() ? qtimer.interval() : 0; }
};

}  // namespace

void QtClock::Add(Timer& timer, std::function<void()> on_tick) {
  entries_.push_back(std::make_unique<Entry>(&timer, std::move(on_tick)));
  Entry& entry = *entries_.back();
  QObject::connect(&entry.qtimer, &QTimer::timeout, &entry.qtimer, [this, &entry] { Fire(entry); });
  Sync();
}

void QtClock::Sync() {
  if (resting_ && restable_() <= 0) Wake();
  for (const auto& entry : entries_) {
    if (!entry->resting) LookAt(*entry->timer, QtTicker{entry->qtimer});
  }
}

void QtClock::Fire(Entry& entry) {
  if (!TickRuns(*entry.timer, QtTicker{entry.qtimer})) {
    Sync();
    return;
  }
  entry.on_tick();
  Sync();
  if (entry.may_rest) MaybeRest();
}

void QtClock::SetRest(std::vector<const Timer*> resting, std::function<int()> restable,
                      std::function<void(int)> rested) {
  for (const auto& entry : entries_) {
    entry->may_rest = std::find(resting.begin(), resting.end(), entry->timer) != resting.end();
  }
  restable_ = std::move(restable);
  rested_ = std::move(rested);
  since_.start();
  rest_end_.setSingleShot(true);
  rest_end_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&rest_end_, &QTimer::timeout, &rest_end_, [this] { Wake(); });
}

void QtClock::MaybeRest() {
  if (resting_ || !restable_) return;
  const int allowed = restable_();
  if (allowed <= 0) return;
  const qint64 now = since_.elapsed();
  std::vector<RestingTick> ticks;
  for (const auto& entry : entries_) {
    if (!entry->may_rest || !entry->qtimer.isActive()) continue;
    entry->due_ms = now + std::max(entry->qtimer.remainingTime(), 0);
    entry->qtimer.stop();
    entry->resting = true;
    ticks.push_back({entry->due_ms, entry->timer->interval_ms});
  }
  const std::optional<std::int64_t> must_read = FirstReadingTick(ticks, allowed);
  if (!must_read) return;
  resting_ = true;
  rest_allowed_ = allowed;
  if (rest_listener_) rest_listener_(true);
  // Qt's timers take an int of milliseconds: a rest until a change ends by a Sync.
  const qint64 wait = *must_read - now;
  if (wait < std::numeric_limits<int>::max()) rest_end_.start(static_cast<int>(wait));
}

void QtClock::Wake() {
  if (!resting_) return;
  resting_ = false;
  rest_end_.stop();
  if (rest_listener_) rest_listener_(false);
  std::vector<RestingTick> ticks;
  for (const auto& entry : entries_) {
    if (entry->resting) ticks.push_back({entry->due_ms, entry->timer->interval_ms});
  }
  rested_(TicksPassedUnread(ticks, since_.elapsed(), rest_allowed_));
  std::vector<Entry*> woken;
  for (const auto& entry : entries_) {
    if (!entry->resting) continue;
    entry->resting = false;
    if (!entry->timer->enabled) continue;
    QtTicker{entry->qtimer}.Start(PeriodOf(*entry->timer));
    woken.push_back(entry.get());
  }
  // A tick may start the next rest, taking the other woken timers into it.
  for (Entry* entry : woken) {
    if (!entry->resting) Fire(*entry);
  }
}

}  // namespace ddz::ui
