/*
 * Replays a timeline through the tracking core on a virtual clock and returns the recorded deals.
 * The recorder is attached before the clock advances, so it sees the first deal start.
 */
#include "offline/offline_run.h"

#include "clock/virtual_clock.h"
#include "offline/deal_recorder.h"
#include "offline/headless_windows.h"
#include "platform/picture/picture_backend.h"
#include "tracking/counter_core.h"

namespace ddz {

std::vector<DealReport> TrackTimeline(platform::Timeline timeline, const OfflineRun& run) {
  VirtualClock clock;
  const auto now = [&clock] { return clock.Now(); };
  platform::PictureBackend backend(now);
  backend.timeline() = std::move(timeline);
  backend.SetClientSize(run.client);
  backend.ShowGameWindow(kClient153.caption,
                         {175, 8, 175 + run.client.width, 8 + run.client.height});
  MemorySettings settings;
  HeadlessDisplay display;
  HeadlessWindows windows;
  CounterCore core(backend, settings, display, windows);
  core.AddTimersTo(clock);
  DealRecorder recorder(core.tracker, now);
  if (run.insight) recorder.RecordInsight();
  if (run.on_deal) recorder.SetOnDeal(run.on_deal);

  constexpr std::int64_t kStep = 60'000;
  while (clock.Now() < run.end_ms) {
    // The last step is trimmed to end_ms: from 0 to 150,000 the targets are 60,000, 120,000 and
    // 150,000.
    clock.AdvanceTo(std::min(run.end_ms, clock.Now() + kStep));
    if (run.on_progress) run.on_progress(clock.Now());
  }
  // Reports a deal still open at the end, so it must precede reading reports().
  recorder.Finish();
  return recorder.reports();
}

}  // namespace ddz
