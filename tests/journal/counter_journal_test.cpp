// The counter's own journal, live on an X display beside the stand-in: the deals it follows land
// in the user's data folder as the stand-in's truth says, and a counter killed at any moment
// loses no deal it finished and leaves a journal that reads back. Run under with_xvfb.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "journal_against_truth.h"

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Seconds after its start within which a counter may have caught a deal part way.
constexpr std::time_t kStartMarginS = 5;

// The moment an ISO 8601 time with its offset ("2026-12-13T20:15:03+01:00") names.
std::time_t EpochOf(const std::string& iso) {
  std::tm tm{};
  char sign = '+';
  int offset_h = 0;
  int offset_m = 0;
  const int got =
      std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d%c%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                  &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &sign, &offset_h, &offset_m);
  EXPECT_EQ(got, 9) << iso;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  const std::time_t offset = (offset_h * 60 + offset_m) * 60;
  return timegm(&tm) - (sign == '-' ? -offset : offset);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the counter in a folder of the test's own, with the user's folders (data, state,
// configuration) there too, so that nothing of the machine's user is read or written.
class CounterJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under with_xvfb.sh";
    dir_ = fs::path(DDZ_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "program");
    fs::copy_file(DDZ_COUNTER_BIN, dir_ / "program" / "ddz-counter");
    setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  }

  std::unique_ptr<ChildProcess> StartCounter() {
    auto counter = std::make_unique<ChildProcess>(
        std::vector<std::string>{(dir_ / "program" / "ddz-counter").string(), "--verbose"},
        ChildStreams{.stdout_path = (dir_ / "counter.out").string(),
                     .stderr_path = (dir_ / "counter.err").string()});
    EXPECT_TRUE(counter->started());
    return counter;
  }

  fs::path JournalFolder() const { return dir_ / "data" / "ddz-counter" / "journal"; }
  // The month files, in order.
  std::vector<fs::path> JournalFiles() const {
    std::vector<fs::path> files;
    if (!fs::exists(JournalFolder())) return files;
    for (const auto& entry : fs::directory_iterator(JournalFolder())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  std::vector<std::string> JournalLines() const {
    std::vector<std::string> lines;
    for (const fs::path& file : JournalFiles()) {
      for (std::string& line : LinesOf(file)) lines.push_back(std::move(line));
    }
    return lines;
  }
  nlohmann::json Truth() const {
    std::ifstream in(dir_ / "truth.json");
    return nlohmann::json::parse(in)["deals"];
  }
  void ExpectSchemaValid(const fs::path& file) const {
    const Finished check =
        RunToEnd({"python3", DDZ_JOURNAL_VALIDATOR, DDZ_JOURNAL_SCHEMA, file.string()});
    EXPECT_EQ(check.status, 0) << check.err;
  }

  fs::path dir_;
};

TEST_F(CounterJournal, TheDealsFollowedAreKeptAsTheTruthSays) {
  std::unique_ptr<ChildProcess> counter = StartCounter();
  std::this_thread::sleep_for(seconds(1));
  ChildProcess table({DDZ_TABLE_BIN, "--seed", "21", "--deals", "3", "--speed", "1.5", "--truth",
                      (dir_ / "truth.json").string()},
                     (dir_ / "table.out").string());
  ASSERT_TRUE(table.started());
  ASSERT_EQ(table.Wait(seconds(120)), std::optional<int>(0)) << "ddz-table did not end";
  // The last deal is kept as it ends, before the stand-in's window goes.
  for (int i = 0; i < 50 && JournalLines().size() < 3; ++i) {
    std::this_thread::sleep_for(milliseconds(100));
  }
  counter->Signal(SIGTERM);
  ASSERT_EQ(counter->Wait(seconds(10)), std::optional<int>(0)) << ReadAll(dir_ / "counter.err");

  const std::vector<fs::path> files = JournalFiles();
  ASSERT_EQ(files.size(), 1U) << "one month's file";
  const std::vector<std::string> lines = JournalLines();
  ASSERT_EQ(lines.size(), 3U) << ReadAll(dir_ / "counter.err");
  const nlohmann::json truth = Truth();
  ASSERT_EQ(truth.size(), 3U);
  for (std::size_t d = 0; d < lines.size(); ++d) {
    const nlohmann::json deal = nlohmann::json::parse(lines[d]);
    EXPECT_EQ(deal["v"], 1);
    EXPECT_EQ(files[0].filename().string(),
              deal["started"].get<std::string>().substr(0, 7) + ".jsonl");
    ExpectJournalDealAsTruth(deal, truth[d], "deal " + std::to_string(d));
  }
  ExpectSchemaValid(files[0]);
  const Finished stats = RunToEnd({DDZ_TRACK_BIN, "--journal", files[0].string()});
  EXPECT_NE(stats.out.find("all time: 3 deals;"), std::string::npos) << stats.out << stats.err;
}

// Killed at random moments (SIGKILL: no close steps at all) and started again, over 20 deals;
// once the journal's last line is also cut in two, as a power loss in mid-write would leave it.
TEST_F(CounterJournal, AKilledCounterLosesNoFinishedDeal) {
  const unsigned seed = std::random_device{}();
  std::printf("kill moments from seed %u\n", seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> kill_after_ms(8000, 30000);

  ChildProcess table({DDZ_TABLE_BIN, "--seed", "60", "--deals", "20", "--speed", "2", "--truth",
                      (dir_ / "truth.json").string()},
                     (dir_ / "table.out").string());
  ASSERT_TRUE(table.started());
  std::unique_ptr<ChildProcess> counter = StartCounter();
  std::vector<std::time_t> starts{std::time(nullptr)};
  int kills = 0;
  std::size_t torn_line = 0;  // from 1, in the month's file; 0 while none was cut
  for (;;) {
    if (table.Wait(milliseconds(kill_after_ms(random))).has_value()) break;
    counter->Signal(SIGKILL);
    ASSERT_EQ(counter->Wait(seconds(5)), std::optional<int>(128 + SIGKILL));
    ++kills;
    const std::vector<fs::path> files = JournalFiles();
    if (torn_line == 0 && !files.empty()) {
      const std::vector<std::string> lines = LinesOf(files.back());
      if (lines.size() >= 2) {
        torn_line = lines.size();
        fs::resize_file(files.back(), fs::file_size(files.back()) - lines.back().size() / 2 - 1);
      }
    }
    counter = StartCounter();
    starts.push_back(std::time(nullptr));
  }
  for (int i = 0; i < 50; ++i) std::this_thread::sleep_for(milliseconds(100));
  counter->Signal(SIGTERM);
  ASSERT_EQ(counter->Wait(seconds(10)), std::optional<int>(0));
  ASSERT_GT(kills, 3) << "the deals ended before the counter was killed often";
  ASSERT_NE(torn_line, 0U) << "no kill came after two deals";

  const std::vector<fs::path> files = JournalFiles();
  ASSERT_EQ(files.size(), 1U);
  // Every line but the one cut parses; that one is named by its number, and the next append
  // began a line of its own.
  const Finished read = RunToEnd({DDZ_TRACK_BIN, "--json", "--journal", files[0].string()});
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(CountOf(read.err, "passed over"), 1) << read.err;
  EXPECT_NE(read.err.find(files[0].filename().string() + ":" + std::to_string(torn_line) + ":"),
            std::string::npos)
      << read.err;
  const nlohmann::json kept = nlohmann::json::parse(read.out)["deals"];
  const std::size_t lines = LinesOf(files[0]).size();
  EXPECT_EQ(kept.size() + 1, lines);

  // No finished deal is lost: each deal the log says ended was written before it said so (a
  // kill between the two leaves one more line than the log tells).
  const int ended =
      CountOf(ReadAll(dir_ / "state" / "ddz-counter" / "ddz-counter.log"), "deal ended after");
  EXPECT_GE(static_cast<int>(lines), ended);
  EXPECT_LE(static_cast<int>(lines), ended + kills);

  // The deals followed from their start to their last card are the truth's. A counter started
  // while a deal was being dealt may take that deal up part way (one started in the opening of
  // seed 60's fifth deal read another card as the face-up card): a deal that began within a few
  // seconds of a start is left out.
  const nlohmann::json truth = Truth();
  const auto begun_by_a_running_counter = [&](const nlohmann::json& deal) {
    const std::time_t started = EpochOf(deal["started"].get<std::string>());
    return std::none_of(starts.begin(), starts.end(), [&](std::time_t start) {
      return started >= start && started - start < kStartMarginS;
    });
  };
  int whole = 0;
  int caught_late = 0;
  for (const nlohmann::json& deal : kept) {
    if (deal["end"] != "hand_empty") continue;
    if (!begun_by_a_running_counter(deal)) {
      ++caught_late;
      continue;
    }
    const auto same = std::find_if(truth.begin(), truth.end(), [&](const nlohmann::json& t) {
      return t["face_up"] == deal["face_up"] && t["base"] == deal["base"];
    });
    ASSERT_NE(same, truth.end()) << deal.dump();
    ExpectJournalDealAsTruth(deal, *same, "deal with face-up card " + deal["face_up"].dump());
    ++whole;
  }
  std::printf("%d deals followed whole and as the truth says, %d begun as a counter started\n",
              whole, caught_late);
  EXPECT_GE(whole, 3) << "too few deals were followed whole to say anything";
}

}  // namespace
}  // namespace ddz::testing
