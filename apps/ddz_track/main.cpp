// ddz-track: the counter's tracker run offline over recorded pictures of the game client's window.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal_json.h"
#include "journal/journal_reader.h"
#include "journal/journal_stats.h"
#include "journal/journal_writer.h"
#include "journal/local_time.h"
#include "live.h"
#include "offline/offline_run.h"
#include "offline/recorded_frames.h"
#include "offline/report_json.h"
#include "offline/report_text.h"
#include "platform/recording/recording_platform.h"
#include "platform/utf8_path.h"
#include "terminal.h"
#include "track_options.h"

namespace {

// The handler only sets this flag; the live loop gets it by reference and looks at it between
// steps, so a stop still closes the open deal and prints the results. Volatile keeps those looks
// from being optimised away. Only Live installs the handler, so offline runs end on Ctrl+C in the
// usual way.
volatile int g_stop = 0;
void OnStopSignal(int) {
  g_stop = 1;
}

// A bar on standard error while a long run goes on, only when someone is watching it.
class Progress {
 public:
  explicit Progress(std::int64_t end_ms)
      : end_ms_(end_ms), shown_(ddztrack::ErrorsGoToTerminal()) {}
  void Update(std::int64_t now_ms) {
    // Runs of less than ten minutes of recorded time draw no bar. This also keeps a zero end_ms_
    // out of the divisions below.
    if (!shown_ || end_ms_ < 600'000) return;
    const int width = 40;
    // At 300,000 of 1,200,000 ms this gives 10 marks, 30 blanks and 25%. now_ms must stay between
    // 0 and end_ms_: past the end, width - done is negative and becomes a huge string length.
    const auto done = static_cast<int>(now_ms * width / end_ms_);
    std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<std::size_t>(done), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - done), ' ').c_str(),
                 static_cast<int>(now_ms * 100 / end_ms_));
    drawn_ = true;
  }
  ~Progress() {
    // Blanks the line and returns to its start. The bar takes 47 columns, so 60 cover it; a wider
    // bar needs a larger number here.
    if (drawn_) std::fprintf(stderr, "\r%60s\r", "");
  }

 private:
  std::int64_t end_ms_;
  bool shown_;
  bool drawn_ = false;
};

// Status 2 means the run gave no result. Live uses 1 for deals that were printed although
// something went wrong on the way.
int Fail(const std::string& message) {
  std::cerr << "ddz-track: " << message << "\n";
  return 2;
}

// With `json` an empty list still goes through the JSON writer, so a reading program gets JSON and
// not the sentence. Deals are numbered from 1 in the text.
void Print(const std::vector<ddz::DealReport>& deals, bool json) {
  if (json) {
    std::cout << ddz::ReportsToJson(deals);
  } else if (deals.empty()) {
    std::cout << "No deal was followed.\n";
  } else {
    for (std::size_t i = 0; i < deals.size(); ++i) {
      std::cout << (i ? "\n" : "") << ddz::DealSummary(deals[i], static_cast<int>(i + 1));
    }
  }
}

int Live(const ddztrack::LiveOptions& options, bool json) {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  std::vector<ddz::DealReport> deals;
  std::string error;
  // False means following never started, so there is nothing to print. True can still come with an
  // error, such as a lost display: the deals are printed first, then the error, with status 1.
  if (!ddztrack::FollowLive(options, g_stop, deals, error)) return Fail(error);
  Print(deals, json);
  if (error.empty()) return 0;
  std::cerr << "ddz-track: " << error << "\n";
  return 1;
}

// Appends the deals followed over recorded pictures to a journal: each started as long after
// the run's start as it did in the pictures' time.
void WriteJournal(const std::string& file, const std::vector<ddz::DealReport>& deals) {
  using ddz::journal::JournalWriter;
  JournalWriter writer(ddz::platform::PathFromUtf8(file), JournalWriter::Target::kOneFile);
  // Taken once for all deals, so their distances in time stay as recorded. A deal at 65,500 ms is
  // dated 65 seconds after this; the division drops the rest.
  const std::time_t run_start = std::time(nullptr);
  for (const ddz::DealReport& deal : deals) {
    const std::time_t started = run_start + static_cast<std::time_t>(deal.start_ms / 1000);
    writer.Append(ddz::journal::JournalDealOf(deal, ddz::journal::LocalIso8601(started)));
  }
}

// Reads the journals and prints their statistics, or with `json` their deals.
int ReadJournals(const std::vector<std::string>& files, bool json) {
  // Collects the deals of all files before printing, so statistics span them together and a file
  // that cannot be opened leaves standard output empty.
  std::vector<ddz::journal::JournalDeal> deals;
  for (const std::string& file : files) {
    const bool opened = ddz::journal::ReadJournalFile(
        ddz::platform::PathFromUtf8(file),
        [&deals](ddz::journal::JournalDeal deal) { deals.push_back(std::move(deal)); },
        [](const ddz::journal::SkippedLine& skipped) {
          // A skipped line is told on standard error, which keeps the JSON on standard output
          // whole.
          std::cerr << "ddz-track: " << skipped.file << ":" << skipped.line
                    << ": passed over: " << skipped.reason << "\n";
        });
    if (!opened) return Fail("cannot read the journal " + file);
  }
  if (json) {
    std::cout << ddz::journal::JournalDealsToJson(deals);
  } else {
    const std::string today = ddz::journal::LocalDay(std::time(nullptr));
    std::cout << ddz::journal::StatisticsText(ddz::journal::StatisticsOf(deals, today));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ddztrack::TrackOptions options = ddztrack::ParseOptions(ddztrack::Arguments(argc, argv));
  if (!options.error.empty()) return Fail(options.error);
  if (options.help) {
    std::cout << ddztrack::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "ddz-track " << DDZ_VERSION << "\n";
    return 0;
  }
  const bool json = options.json;
  const bool insight = options.insight;
  const bool live = options.live;
  ddztrack::LiveOptions& live_options = options.live_options;
  const std::string& dir = options.dir;
  const std::vector<std::string>& more = options.more;
  const std::optional<std::string>& journal = options.journal;
  const std::optional<std::string>& record = options.record;
  const std::optional<int>& record_cap_mb = options.record_cap_mb;
  // --journal with no folder to follow and not --live: the journals are read.
  std::error_code ec;
  // These checks come before the journal branch, which returns and would otherwise pass over a
  // stray --record in silence.
  if ((record || record_cap_mb) && !live) return Fail("--record goes with --live (see --help)");
  if (record_cap_mb && !record) return Fail("--record-cap goes with --record (see --help)");
  // The error code overload does not throw: a path that is missing or unreadable counts as no
  // folder and is taken for another journal. So --journal A B reads both when B is a file, but
  // tracks B and appends to A when B is a folder.
  if (journal && !live &&
      (dir.empty() || !std::filesystem::is_directory(ddz::platform::PathFromUtf8(dir), ec))) {
    if (insight || live_options.deals || live_options.seconds || live_options.verbose)
      return Fail("reading journals takes --json only (see --help)");
    std::vector<std::string> files = {*journal};
    if (!dir.empty()) files.push_back(dir);
    files.insert(files.end(), more.begin(), more.end());
    return ReadJournals(files, json);
  }
  // Several names make sense only for journals, which have returned by now.
  if (!more.empty()) return Fail("one folder only (see --help)");
  if (insight && !json) return Fail("--insight goes with --json (see --help)");
  if (live) {
    live_options.insight = insight;
    if (journal) live_options.journal = ddz::platform::PathFromUtf8(*journal);
    if (record) live_options.record = ddz::platform::PathFromUtf8(*record);
    // Widened to 64 bits before multiplying, as a cap of 3000 MB in bytes is beyond a 32-bit int.
    live_options.record_cap_bytes =
        static_cast<std::uint64_t>(record_cap_mb.value_or(ddz::platform::kDefaultRecordCapMb)) *
        ddz::platform::kBytesPerMb;
    if (!dir.empty()) return Fail("--live reads the screen, not a folder (see --help)");
    return Live(live_options, json);
  }
  // Offline, these are refused rather than ignored, so nobody takes a whole run for a limited one.
  if (live_options.deals || live_options.seconds || live_options.read_every_tick ||
      live_options.verbose)
    return Fail("--deals, --seconds, --verbose and --no-damage go with --live");
  if (dir.empty()) return Fail("no folder given (see --help)");

  ddz::platform::Timeline timeline;
  const ddz::RecordedFrames frames =
      ddz::LoadRecordedFrames(ddz::platform::PathFromUtf8(dir), timeline);
  if (!frames.error.empty()) return Fail(frames.error);

  ddz::OfflineRun run;
  // Tracking goes on for 2 seconds after the last picture: one at 61,000 ms gives an end of
  // 63,000. The bar measures against the same end.
  run.end_ms = frames.last_ms + 2000;
  run.insight = insight;
  Progress progress(run.end_ms);
  // Held by reference, so `progress` has to live until TrackTimeline returns.
  run.on_progress = [&progress](std::int64_t now) { progress.Update(now); };
  const std::vector<ddz::DealReport> deals = ddz::TrackTimeline(std::move(timeline), run);
  // Looked at again after tracking, through the pointer, to catch a failure noted during the run.
  // It returns before WriteJournal, so a failed run adds nothing to the journal.
  if (!frames.load_error->empty()) return Fail(*frames.load_error);

  if (journal) WriteJournal(*journal, deals);
  Print(deals, json);
  return 0;
}
