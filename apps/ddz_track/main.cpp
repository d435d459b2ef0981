// ddz-track: the counter's tracker run offline over recorded pictures of the game client's window.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "offline/offline_run.h"
#include "offline/recorded_frames.h"
#include "offline/report_json.h"
#include "offline/report_text.h"

namespace {

constexpr const char* kUsage =
    "usage: ddz-track [--json] DIR\n"
    "\n"
    "Follows the deals shown in DIR, a folder of pictures of the game client's client area named\n"
    "<milliseconds>.png (the latest at or before a moment is on screen then), with the counter's\n"
    "own timers and tracker, and reports every deal it began.\n"
    "\n"
    "  --json   print the deals as JSON instead of a readable summary\n"
    "  --help   show this text\n"
    "\n"
    "Exit status: 0 on success, 2 on bad input.\n";

// A bar on standard error while a long run goes on, only when someone is watching it.
class Progress {
 public:
  explicit Progress(std::int64_t end_ms) : end_ms_(end_ms), shown_(isatty(STDERR_FILENO) != 0) {}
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

}  // namespace

int main(int argc, char** argv) {
  bool json = false;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return Fail("unknown option " + arg + " (see --help)");
    } else if (dir.empty()) {
      dir = arg;
    } else {
      return Fail("one folder only (see --help)");
    }
  }
  if (dir.empty()) return Fail("no folder given (see --help)");

  ddz::platform::Timeline timeline;
  const ddz::RecordedFrames frames = ddz::LoadRecordedFrames(dir, timeline);
  if (!frames.error.empty()) return Fail(frames.error);

  ddz::OfflineRun run;
  run.end_ms = frames.last_ms + 2000;
  Progress progress(run.end_ms);
  run.on_progress = [&progress](std::int64_t now) { progress.Update(now); };
  const std::vector<ddz::DealReport> deals = ddz::TrackTimeline(std::move(timeline), run);
  if (!frames.load_error->empty()) return Fail(*frames.load_error);

  if (json) {
    std::cout << ddz::ReportsToJson(deals);
  } else if (deals.empty()) {
    std::cout << "No deal was followed.\n";
  } else {
    for (std::size_t i = 0; i < deals.size(); ++i) {
      std::cout << (i ? "\n" : "") << ddz::DealSummary(deals[i], static_cast<int>(i + 1));
    }
  }
  return 0;
}
