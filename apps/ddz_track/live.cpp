#include "live.h"

#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "clock/real_time.h"
#include "diagnostics/diagnostics.h"
#include "journal/journal_writer.h"
#include "journal/local_time.h"
#include "offline/deal_recorder.h"
#include "offline/headless_windows.h"
#include "platform/live/live_platform.h"
#include "platform/recording/record_folder.h"
#include "platform/recording/recording_platform.h"
#include "recognition/card_names.h"
#include "tracking/counter_core.h"

namespace ddztrack {
namespace {

std::string Seconds(std::int64_t ms) {
  return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s";
}

// The recorder holds the tracker's deal observers; a deal is written down as it ends, with the
// moment it began.
void ReportDeal(const ddz::DealReport& deal) {
  ddz::diagnostics::Info("deal started at " + Seconds(deal.start_ms) + " (face-up card " +
                         ddz::CardName(deal.face_up) + "), ended at " + Seconds(deal.end_ms) +
                         " after " + std::to_string(deal.turns.size()) +
                         " turns: " + ddz::DealEndName(deal.end));
}

}  // namespace

bool FollowLive(const LiveOptions& options, const volatile int& stop_requested,
                std::vector<ddz::DealReport>& deals, std::string& error) {
  ddz::diagnostics::Options diagnostics;
  diagnostics.program = "ddz-track";
  diagnostics.verbose = options.verbose;
  ddz::diagnostics::Setup(diagnostics);
  if (options.record) {
    error = ddz::platform::PrepareRecordFolder(*options.record);
    if (!error.empty()) return false;
  }
  ddz::platform::LiveOptions live;
  live.reuse_unchanged_reads = !options.read_every_tick;
  std::unique_ptr<ddz::platform::LivePlatform> backend =
      ddz::platform::ConnectLivePlatform(live, error);
  if (!backend) return false;
  ddz::VirtualClock clock;
  // Pictures named by the clock the tracker's ticks run on, so that ddz-track replays them at
  // the moments the live ticks read them.
  std::optional<ddz::platform::RecordingPlatform> recording;
  if (options.record) {
    recording.emplace(backend->platform(),
                      ddz::platform::RecordingOptions{*options.record, options.record_cap_bytes,
                                                      [&clock] { return clock.Now(); }});
  }
  ddz::MemorySettings settings;
  ddz::HeadlessDisplay display;
  ddz::HeadlessWindows windows;
  ddz::CounterCore core(
      recording ? static_cast<ddz::platform::Platform&>(*recording) : backend->platform(), settings,
      display, windows);
  core.AddTimersTo(clock);
  ddz::DealRecorder recorder(core.tracker, [&clock] { return clock.Now(); });
  // The clock counts from the run's start in real time: a deal started that long after it.
  const std::time_t run_start = std::time(nullptr);
  std::optional<ddz::journal::JournalWriter> journal;
  if (options.journal)
    journal.emplace(*options.journal, ddz::journal::JournalWriter::Target::kOneFile);
  recorder.SetOnDeal([&](const ddz::DealReport& deal) {
    if (options.verbose) ReportDeal(deal);
    if (journal) {
      const std::time_t started = run_start + static_cast<std::time_t>(deal.start_ms / 1000);
      journal->Append(ddz::journal::JournalDealOf(deal, ddz::journal::LocalIso8601(started)));
    }
  });
  if (options.insight) recorder.RecordInsight();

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
  const bool lost = !backend->Connected();
  // With the display went the game window: the deal being followed ends as its loss.
  recorder.Finish(lost ? ddz::DealEnd::kWindowLost : ddz::DealEnd::kInputEnd);
  deals = recorder.reports();
  if (lost) {
    error = "the connection to the window system was lost";
  } else if (recording && !recording->failure().empty()) {
    error = "the recording stopped: " + recording->failure();
  }
  return true;
}

}  // namespace ddztrack
