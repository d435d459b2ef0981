#include "live.h"

#include <limits>

#include "clock/real_time.h"
#include "offline/deal_recorder.h"
#include "offline/headless_windows.h"
#include "platform/live/live_platform.h"
#include "tracking/counter_core.h"

namespace ddztrack {

bool FollowLive(const LiveOptions& options, const volatile int& stop_requested,
                std::vector<ddz::DealReport>& deals, std::string& error) {
  ddz::platform::LiveOptions live;
  live.reuse_unchanged_reads = !options.read_every_tick;
  std::unique_ptr<ddz::platform::LivePlatform> backend =
      ddz::platform::ConnectLivePlatform(live, error);
  if (!backend) return false;
  ddz::VirtualClock clock;
  ddz::MemorySettings settings;
  ddz::HeadlessDisplay display;
  ddz::HeadlessWindows windows;
  ddz::CounterCore core(backend->platform(), settings, display, windows);
  core.AddTimersTo(clock);
  ddz::DealRecorder recorder(core.tracker, [&clock] { return clock.Now(); });

  const std::int64_t until = options.seconds ? static_cast<std::int64_t>(*options.seconds * 1000)
                                             : std::numeric_limits<std::int64_t>::max() / 2;
  // Between changes of the table the tracker's timers rest: the loop sleeps on the display.
  const ddz::RestWatch rest{core.TrackerTimers(), [&core] { return core.TrackerRestableTicks(); },
                            [&core](int ms) { core.WaitForChange(ms); },
                            [&core](int ticks) { core.tracker.CountRestedTicks(ticks); }};
  ddz::RunInRealTime(
      clock, until,
      [&] {
        if (stop_requested != 0 || !backend->Connected()) return false;
        return !options.deals || static_cast<int>(recorder.reports().size()) < *options.deals;
      },
      &rest);
  recorder.Finish();
  deals = recorder.reports();
  if (!backend->Connected()) error = "the connection to the window system was lost";
  return true;
}

}  // namespace ddztrack
