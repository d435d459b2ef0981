// ddz-track: the counter's tracker run offline over recorded pictures of the game client's window.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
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

namespace {

constexpr const char* kUsage =
    "usage: ddz-track [--json [--insight]] [--journal FILE] DIR\n"
    "       ddz-track --live [--json [--insight]] [--journal FILE] [--verbose] [--deals N]\n"
    "                 [--seconds S] [--record DIR [--record-cap MB]]\n"
    "       ddz-track [--json] --journal FILE [FILE...]\n"
    "       ddz-track --help | --version\n"
    "\n"
    "Follows the deals shown in DIR, a folder of pictures of the game client's client area named\n"
    "<milliseconds>.png (the latest at or before a moment is on screen then), with the counter's\n"
    "own timers and tracker, and reports every deal it began.\n"
    "\n"
    "  --live       follow the game client's window on this screen instead, in real\n"
    "               time, until N deals have ended, S seconds have passed, or SIGINT/SIGTERM\n"
    "  --json       print the deals as JSON instead of a readable summary\n"
    "  --insight    with --json, give every turn an \"insight\": what the deal then told of\n"
    "               each opponent's hand (known cards, bomb and rocket chances, highest\n"
    "               single, pair and triple), by seat, \"1\" right and \"2\" left; null\n"
    "               where the deal gave no figures\n"
    "  --journal FILE  with DIR or --live, also append every deal as it ends to the journal\n"
    "               FILE, one line of JSON each (the counter's journal format); without\n"
    "               them, read the journals named and print deals followed, won and lost\n"
    "               as landlord and as farmer, and bombs and rockets seen, for today, this\n"
    "               month and all time (with --json, the journals' deals instead); lines\n"
    "               that are no deal are named on standard error and passed over\n"
    "  --record DIR  with --live, also save the game window's client area into DIR as a\n"
    "               PNG each time it changes, named by the milliseconds since the first,\n"
    "               so that `ddz-track DIR` follows again what was seen; DIR is made when\n"
    "               missing and must hold no pictures yet\n"
    "  --record-cap MB  stop recording (with a warning in the log; following goes on)\n"
    "               before the pictures pass MB megabytes (default 500)\n"
    "  --verbose    with --live, also write what was found on the way (the display's\n"
    "               abilities, the game window coming and going, each deal) to standard\n"
    "               error and to the log, ddz-track.log in the counter's log folder\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "Exit status: 0 on success; 1 when, following live, the display was lost or the\n"
    "recording failed (the deals followed are printed all the same); 2 on bad input, or when\n"
    "following live cannot begin (no display, a folder that cannot be recorded into).\n";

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
    if (!shown_ || end_ms_ < 600'000) return;
    const int width = 40;
    const auto done = static_cast<int>(now_ms * width / end_ms_);
    std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<std::size_t>(done), '#').c_str(),
                 std::string(static_cast<std::size_t>(width - done), ' ').c_str(),
                 static_cast<int>(now_ms * 100 / end_ms_));
    drawn_ = true;
  }
  ~Progress() {
    if (drawn_) std::fprintf(stderr, "\r%60s\r", "");
  }

 private:
  std::int64_t end_ms_;
  bool shown_;
  bool drawn_ = false;
};

int Fail(const std::string& message) {
  std::cerr << "ddz-track: " << message << "\n";
  return 2;
}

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
  const std::time_t run_start = std::time(nullptr);
  for (const ddz::DealReport& deal : deals) {
    const std::time_t started = run_start + static_cast<std::time_t>(deal.start_ms / 1000);
    writer.Append(ddz::journal::JournalDealOf(deal, ddz::journal::LocalIso8601(started)));
  }
}

// Reads the journals and prints their statistics, or with `json` their deals.
int ReadJournals(const std::vector<std::string>& files, bool json) {
  std::vector<ddz::journal::JournalDeal> deals;
  for (const std::string& file : files) {
    const bool opened = ddz::journal::ReadJournalFile(
        ddz::platform::PathFromUtf8(file),
        [&deals](ddz::journal::JournalDeal deal) { deals.push_back(std::move(deal)); },
        [](const ddz::journal::SkippedLine& skipped) {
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

template <typename T>
bool ParseValue(const std::vector<std::string>& args, std::size_t& i, T& value) {
  if (i + 1 >= args.size()) return false;
  std::istringstream in(args[++i]);
  return static_cast<bool>(in >> value) && in.eof() && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool json = false;
  bool insight = false;
  bool live = false;
  ddztrack::LiveOptions live_options;
  std::string dir;
  std::vector<std::string> more;  // further names: journals to read
  std::optional<std::string> journal;
  std::optional<std::string> record;
  std::optional<int> record_cap_mb;
  const std::vector<std::string> args = ddztrack::Arguments(argc, argv);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "ddz-track " << DDZ_VERSION << "\n";
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (arg == "--insight") {
      insight = true;
    } else if (arg == "--live") {
      live = true;
    } else if (arg == "--journal") {
      if (i + 1 >= args.size()) return Fail("--journal takes a file");
      if (journal) return Fail("--journal once only (see --help)");
      journal = args[++i];
    } else if (arg == "--record") {
      if (i + 1 >= args.size()) return Fail("--record takes a folder");
      record = args[++i];
    } else if (arg == "--record-cap") {
      int mb = 0;
      if (!ParseValue(args, i, mb)) return Fail("--record-cap takes a number of megabytes");
      record_cap_mb = mb;
    } else if (arg == "--verbose") {
      live_options.verbose = true;
    } else if (arg == "--no-damage") {  // not in the usage: for measuring the live reads
      live_options.read_every_tick = true;
    } else if (arg == "--deals") {
      int n = 0;
      if (!ParseValue(args, i, n)) return Fail("--deals takes a number of at least 1");
      live_options.deals = n;
    } else if (arg == "--seconds") {
      double s = 0;
      if (!ParseValue(args, i, s)) return Fail("--seconds takes a positive number");
      live_options.seconds = s;
    } else if (!arg.empty() && arg[0] == '-') {
      return Fail("unknown option " + arg + " (see --help)");
    } else if (dir.empty()) {
      dir = arg;
    } else {
      more.push_back(arg);
    }
  }
  // --journal with no folder to follow and not --live: the journals are read.
  std::error_code ec;
  if ((record || record_cap_mb) && !live) return Fail("--record goes with --live (see --help)");
  if (record_cap_mb && !record) return Fail("--record-cap goes with --record (see --help)");
  if (journal && !live &&
      (dir.empty() || !std::filesystem::is_directory(ddz::platform::PathFromUtf8(dir), ec))) {
    if (insight || live_options.deals || live_options.seconds || live_options.verbose)
      return Fail("reading journals takes --json only (see --help)");
    std::vector<std::string> files = {*journal};
    if (!dir.empty()) files.push_back(dir);
    files.insert(files.end(), more.begin(), more.end());
    return ReadJournals(files, json);
  }
  if (!more.empty()) return Fail("one folder only (see --help)");
  if (insight && !json) return Fail("--insight goes with --json (see --help)");
  if (live) {
    live_options.insight = insight;
    if (journal) live_options.journal = ddz::platform::PathFromUtf8(*journal);
    if (record) live_options.record = ddz::platform::PathFromUtf8(*record);
    live_options.record_cap_bytes =
        static_cast<std::uint64_t>(record_cap_mb.value_or(ddz::platform::kDefaultRecordCapMb)) *
        ddz::platform::kBytesPerMb;
    if (!dir.empty()) return Fail("--live reads the screen, not a folder (see --help)");
    return Live(live_options, json);
  }
  if (live_options.deals || live_options.seconds || live_options.read_every_tick ||
      live_options.verbose)
    return Fail("--deals, --seconds, --verbose and --no-damage go with --live");
  if (dir.empty()) return Fail("no folder given (see --help)");

  ddz::platform::Timeline timeline;
  const ddz::RecordedFrames frames =
      ddz::LoadRecordedFrames(ddz::platform::PathFromUtf8(dir), timeline);
  if (!frames.error.empty()) return Fail(frames.error);

  ddz::OfflineRun run;
  run.end_ms = frames.last_ms + 2000;
  run.insight = insight;
  Progress progress(run.end_ms);
  run.on_progress = [&progress](std::int64_t now) { progress.Update(now); };
  const std::vector<ddz::DealReport> deals = ddz::TrackTimeline(std::move(timeline), run);
  if (!frames.load_error->empty()) return Fail(*frames.load_error);

  if (journal) WriteJournal(*journal, deals);
  Print(deals, json);
  return 0;
}
