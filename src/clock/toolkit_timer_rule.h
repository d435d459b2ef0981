// The rule by which a live host's clock runs each of the logic's timers on a toolkit timer, kept
// in one place so that the Qt and the Windows host tick as the virtual clock of the tests does:
// a timer switched on starts its period when the clock next looks at it, one switched off stops,
// one left on keeps its phase, and a new interval takes effect from the timer's next tick.
// `Toolkit` is the host's handle on one toolkit timer:
//   void Start(int period_ms);  // starts it, or restarts a running one's period from now
//   void Stop();
//   int RunningPeriod() const;  // the period it runs at; 0 while stopped
#pragma once

#include "clock/timer.h"

namespace ddz {

// A look at the timer's flag: starts or stops the toolkit timer to match it.
template <typename Toolkit>
void LookAt(const Timer& timer, Toolkit&& toolkit) {
  const bool running = toolkit.RunningPeriod() != 0;
  if (timer.enabled && !running) {
    toolkit.Start(PeriodOf(timer));
  } else if (!timer.enabled && running) {
    toolkit.Stop();
  }
}

// The toolkit timer ticked: whether the logic's handler runs. A timer switched off by code that
// has not been looked at since does not tick (the host's next look stops it); a changed interval
// counts from this tick on, as the period that starts now.
template <typename Toolkit>
bool TickRuns(const Timer& timer, Toolkit&& toolkit) {
  if (!timer.enabled) return false;
  const int period = PeriodOf(timer);
  if (toolkit.RunningPeriod() != period) toolkit.Start(period);
  return true;
}

}  // namespace ddz
