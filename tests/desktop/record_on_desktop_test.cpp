// The player's record of a real ddz-counter beside a real ddz-table playing three deals: the
// month's journal holds them as the stand-in's truth says, the record window (opened from the
// insight window) shows them, and a row pressed replays its deal in the replay window, unticked,
// step by step.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "button_points.h"
#include "counter_on_desktop.h"
#include "expected_record.h"
#include "journal_against_truth.h"
#include "layout/insight_window_layout.h"
#include "layout/main_window_layout.h"
#include "layout/record_window_layout.h"
#include "layout/replay_window_layout.h"
#include "replay/replay_scene.h"
#include "screen_cells.h"

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
namespace record_layout = layout::record_window;
namespace replay_layout = layout::replay_window;

constexpr const char* kInsight = "VexoInsight";
constexpr const char* kRecord = "VexoRecord";
constexpr const char* kReplay = "VexoPlayer";

std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool BoxOrMarkCell(const scene::SceneImage& image) {
  return image.name == replay::kImgEmit || image.name == replay::kImgMark;
}

TEST(RecordOnDesktop, ThreeDealsAreKeptShownInTheRecordAndOneIsReplayedFromIt) {
  CounterOnDesktop desk;
  // On the screen at every scale and clear of the game window, which is kept above the others:
  // the record window left of the insight window, over the history and replay windows at the
  // larger scales (the replay window comes to the front when a row is pressed).
  desk.PlaceInsight({1100, 700}, false);
  desk.PlaceRecord({10, 700}, false);
  ASSERT_TRUE(desk.StartCounter());
  const fs::path truth_file = desk.dir() / "truth.json";
  ASSERT_EQ(desk.PlayDeals(21, 3, 2, truth_file, 120s), 0) << "the stand-in did not end";
  const fs::path journal = desk.journal_path();
  const auto month_files = [&] {
    std::vector<fs::path> files;
    if (fs::exists(journal)) {
      for (const auto& entry : fs::directory_iterator(journal)) files.push_back(entry.path());
    }
    return files;
  };
  ASSERT_TRUE(WaitUntil(
      [&] { return month_files().size() == 1 && LinesOf(month_files()[0]).size() == 3; }, 5s))
      << "the month's journal has no 3 lines";

  const std::vector<std::string> lines = LinesOf(month_files()[0]);
  const nlohmann::json truth = [&] {
    std::ifstream in(truth_file);
    return nlohmann::json::parse(in)["deals"];
  }();
  ASSERT_EQ(truth.size(), 3U);
  for (std::size_t d = 0; d < lines.size(); ++d) {
    ExpectJournalDealAsTruth(nlohmann::json::parse(lines[d]), truth[d],
                             "deal " + std::to_string(d));
  }

  // The insight window from the main window's fourth button, the record from its title strip.
  desk.ClickAt("VexoMain", OnButton(layout::main_window::kButtons, layout::main_window::kInsight));
  ASSERT_TRUE(WaitUntil([] { return Visible(kInsight); }, 5s)) << "no insight window";
  desk.ClickAt(kInsight,
               OnButton(layout::insight_window::kButtons, layout::insight_window::kRecord));
  ASSERT_TRUE(WaitUntil([] { return Visible(kRecord); }, 5s)) << "no record window";

  const journal::RecordBook book = journal::RecordBook::Load(journal, {});
  ASSERT_EQ(book.deals().size(), 3U);
  auto wrong = WaitForSteadyCells(desk, RecordShowing(book), RecordFigureCell, 10s, kRecord);
  EXPECT_TRUE(wrong.empty()) << "record, cells not as the journal says: " << Joined(wrong);

  // The oldest deal is the third row; the replay plays it faster, to its end.
  const scene::Rect band = record_layout::RowBand(2);
  desk.ClickAt(kRecord, {(band.left + band.right) / 2, (band.top + band.bottom) / 2});
  ASSERT_TRUE(WaitUntil([] { return Visible(kReplay); }, 5s)) << "no replay window";
  const scene::Point faster = replay_layout::ButtonCell(replay_layout::kFaster);
  desk.ClickAt(kReplay, {faster.x + 10, faster.y + 10});
  std::string error;
  const std::optional<journal::JournalDeal> oldest = book.DealAt(0, error);
  ASSERT_TRUE(oldest) << error;
  wrong = WaitForSteadyCells(desk, PastDealCaughtUp(*oldest), BoxOrMarkCell, 60s, kReplay);
  EXPECT_TRUE(wrong.empty()) << "replay of the past deal, cells not as its turns say: "
                             << Joined(wrong);
  const scene::Point back = replay_layout::ButtonCell(replay_layout::kStepBack);
  for (int steps = 1; steps <= 2; ++steps) {
    desk.ClickAt(kReplay, {back.x + 10, back.y + 10});
    wrong = WaitForSteadyCells(desk, PastDealCaughtUp(*oldest, steps), BoxOrMarkCell, 10s, kReplay);
    EXPECT_TRUE(wrong.empty()) << steps
                               << " steps back, cells not as its turns say: " << Joined(wrong);
  }
  std::this_thread::sleep_for(300ms);
  desk.GrabWindow(kRecord).save((desk.dir() / "record.png").c_str());
  desk.GrabWindow(kReplay).save((desk.dir() / "replay-past.png").c_str());
}

// A journal folder with every kind of bad line beside good ones, one line of 1 GB (a sparse file:
// no disk is spent on it): the record window shows the good deals and counts the bad lines, the
// log names each, and the counter reads it without holding the long line and runs on.
TEST(RecordOnDesktop, ABadJournalIsReadPastEachBadLineNamed) {
  CounterOnDesktop desk;
  fs::create_directories(desk.journal_path());
  std::vector<std::string> good = LinesOf(fs::path(DDZ_JOURNAL_DATA) / "statistics.jsonl");
  ASSERT_GE(good.size(), 2U);
  nlohmann::json wrong_type = nlohmann::json::parse(good[0]);
  wrong_type["turns"] = 7;
  nlohmann::json unknown_v = nlohmann::json::parse(good[0]);
  unknown_v["v"] = 9;
  const fs::path month = desk.journal_path() / "2026-11.jsonl";
  {
    std::ofstream out(month, std::ios::binary);
    out << good[0] << "\n\x01\x02 garbage\n"
        << wrong_type.dump() << "\n"
        << unknown_v.dump() << "\n";
  }
  fs::resize_file(month, fs::file_size(month) + (std::uintmax_t{1} << 30));
  {
    std::ofstream out(month, std::ios::binary | std::ios::app);
    out << "\n" << good[1] << "\n";
  }
  desk.PlaceRecord({700, 700}, true);
  ASSERT_TRUE(desk.StartCounter());
  ASSERT_TRUE(WaitUntil([] { return Visible(kRecord); }, 5s)) << "no record window";

  const journal::RecordBook book = journal::RecordBook::Load(desk.journal_path(), {});
  ASSERT_EQ(book.deals().size(), 2U);
  ASSERT_EQ(book.skipped().size(), 4U);
  const auto wrong = WaitForSteadyCells(desk, RecordShowing(book), RecordFigureCell, 30s, kRecord);
  EXPECT_TRUE(wrong.empty()) << "record, cells not as the journal says: " << Joined(wrong);

  const std::string log = [&] {
    std::ifstream in(desk.log_path());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  for (int line = 2; line <= 5; ++line) {
    EXPECT_NE(log.find("the journal's line " + std::to_string(line) + " of " + month.string()),
              std::string::npos)
        << "line " << line << " not named in the log:\n"
        << log;
  }
  // Still running, never having held the long line.
  ASSERT_EQ(desk.counter().Wait(0ms), std::nullopt) << "the counter stopped";
  std::ifstream status("/proc/" + std::to_string(desk.counter().pid()) + "/status");
  long peak_kb = -1;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) peak_kb = std::stol(line.substr(6));
  }
  ASSERT_GT(peak_kb, 0);
  EXPECT_LT(peak_kb, 300 * 1024) << "kilobytes at most while reading a line of 1 GB";
  fs::remove(month);
}

}  // namespace
}  // namespace ddz::testing
