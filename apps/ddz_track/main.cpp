// ddz-track: the counter's tracker run offline over recorded pictures of the game client's window.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "live.h"
#include "offline/offline_run.h"
#include "offline/recorded_frames.h"
#include "offline/report_json.h"
#include "offline/report_text.h"
#include "platform/utf8_path.h"
#include "terminal.h"

namespace {

constexpr const char* kUsage =
    "usage: ddz-track [--json [--insight]] DIR\n"
    "       ddz-track --live [--json [--insight]] [--verbose] [--deals N] [--seconds S]\n"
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
    "  --verbose    with --live, also write what was found on the way (the display's\n"
    "               abilities, the game window coming and going, each deal) to standard\n"
    "               error and to the log, ddz-track.log in the counter's log folder\n"
    "  --help       show this text\n"
    "\n"
    "Exit status: 0 on success, 2 on bad input.\n";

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
  if (!error.empty()) std::cerr << "ddz-track: " << error << "\n";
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
  const std::vector<std::string> args = ddztrack::Arguments(argc, argv);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (arg == "--insight") {
      insight = true;
    } else if (arg == "--live") {
      live = true;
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
      return Fail("one folder only (see --help)");
    }
  }
  if (insight && !json) return Fail("--insight goes with --json (see --help)");
  if (live) {
    live_options.insight = insight;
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

  Print(deals, json);
  return 0;
}
