// The record book over a journal folder: the month files in order, every bad line named, each
// deal read back from its place; statistics from the summaries alike to those of whole deals;
// the book loaded on its own thread.
#include "journal/record_book.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "journal/journal_writer.h"
#include "sample_journal_deals.h"
#include "test_dir.h"

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;
using journal::JournalDeal;
using journal::JournalLine;
using journal::RecordBook;
using journal::SkippedLine;

JournalDeal Started(JournalDeal deal, std::string started) {
  deal.started = std::move(started);
  return deal;
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string FileName(const std::string& utf8_path) {
  return fs::path(utf8_path).filename().string();
}

// A journal folder of three month files, their lines good and bad, and files of other names.
class RecordBookFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = FreshTestDir(DDZ_TEST_TMP);
    const std::vector<JournalDeal> s = SampleDeals();
    const auto line = [](const JournalDeal& d) { return JournalLine(d); };
    // Oldest first in the book, whatever order the folder lists them in.
    older_ = {Started(s[3], "2025-12-13T08:00:00+08:00")};
    november_ = {Started(s[2], "2026-11-30T23:59:59+00:00"),
                 Started(s[1], "2026-11-02T09:00:00-03:30")};
    december_ = {Started(s[0], "2026-12-13T20:15:03+01:00"),
                 Started(s[1], "2026-12-14T10:00:00+01:00")};
    Write(dir_ / "2025-12.jsonl", line(older_[0]));
    Write(dir_ / "2026-11.jsonl", line(november_[0]) + "garbage\n" + line(november_[1]) +
                                      Changed(s[0], "landlord", "left") + "\n\n");
    const std::string huge = Changed(s[0], "padding", std::string(journal::kMaxLineBytes, 'x'));
    const std::string torn = line(s[2]).substr(0, 40);
    Write(dir_ / "2026-12.jsonl", line(december_[0]) + Changed(s[0], "v", 2) + "\n" + huge + "\n" +
                                      line(december_[1]) + torn);
    // Not month files: passed by, good lines and all.
    for (const char* other : {"notes.txt", "2026-12.jsonl.bak", "2026-1.jsonl", "2026-13.jsonl",
                              "2026-10.JSONL", "x2026-10.jsonl"}) {
      Write(dir_ / other, line(s[0]));
    }
    fs::create_directory(dir_ / "2026-09.jsonl");
  }

  static std::string Changed(const JournalDeal& deal, const std::string& key,
                             const nlohmann::json& value) {
    auto doc = nlohmann::json::parse(JournalLine(deal));
    doc[key] = value;
    return doc.dump();
  }

  std::vector<JournalDeal> AllDeals() const {
    std::vector<JournalDeal> all = older_;
    all.insert(all.end(), november_.begin(), november_.end());
    all.insert(all.end(), december_.begin(), december_.end());
    return all;
  }

  fs::path dir_;
  std::vector<JournalDeal> older_, november_, december_;
};

TEST_F(RecordBookFolder, LoadsTheMonthFilesInOrderNamingEveryBadLine) {
  std::vector<SkippedLine> told;
  const RecordBook book =
      RecordBook::Load(dir_, [&told](const SkippedLine& s) { told.push_back(s); });

  ASSERT_EQ(book.files().size(), 3U);
  EXPECT_EQ(book.files()[0].filename(), "2025-12.jsonl");
  EXPECT_EQ(book.files()[2].filename(), "2026-12.jsonl");

  const std::vector<JournalDeal> all = AllDeals();
  ASSERT_EQ(book.deals().size(), all.size());
  const std::vector<int> file_of = {0, 1, 1, 2, 2};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const journal::DealSummary& s = book.deals()[i];
    EXPECT_EQ(s.started, all[i].started);
    EXPECT_EQ(s.file, file_of[i]) << i;
    EXPECT_EQ(s.kept, -1);
    std::string error;
    const std::optional<JournalDeal> back = book.DealAt(i, error);
    ASSERT_TRUE(back) << i << ": " << error;
    EXPECT_EQ(JournalLine(*back), JournalLine(all[i])) << i;
  }

  struct Bad {
    const char* file;
    std::size_t line;
    const char* reason;
  };
  const Bad bad[] = {
      {"2026-11.jsonl", 2, "not JSON"},
      {"2026-11.jsonl", 4, "\"landlord\" is no integer"},
      {"2026-12.jsonl", 2, "unknown version 2"},
      {"2026-12.jsonl", 3, "longer than"},
      {"2026-12.jsonl", 5, "torn"},
  };
  ASSERT_EQ(book.skipped().size(), std::size(bad));
  EXPECT_EQ(book.more_skipped(), 0U);
  ASSERT_EQ(told.size(), std::size(bad));
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    const SkippedLine& s = book.skipped()[i];
    EXPECT_EQ(FileName(s.file), bad[i].file) << i;
    EXPECT_EQ(s.line, bad[i].line) << i;
    EXPECT_NE(s.reason.find(bad[i].reason), std::string::npos) << i << ": " << s.reason;
    EXPECT_EQ(told[i].file, s.file);
    EXPECT_EQ(told[i].line, s.line);
  }
}

TEST(RecordBook, AMissingFolderIsAnEmptyBook) {
  const RecordBook book = RecordBook::Load(fs::path(DDZ_TEST_TMP) / "no such folder", {});
  EXPECT_TRUE(book.deals().empty());
  EXPECT_TRUE(book.files().empty());
  EXPECT_TRUE(book.skipped().empty());
  std::string error;
  EXPECT_FALSE(book.DealAt(0, error));
  EXPECT_FALSE(error.empty());
}

TEST(RecordBook, KeepsTheFirstHundredSkippedLinesAndCountsTheRest) {
  const fs::path dir = FreshTestDir(DDZ_TEST_TMP);
  std::string text;
  for (int i = 0; i < 250; ++i) text += "garbage\n";
  Write(dir / "2026-12.jsonl", text + JournalLine(SampleDeals()[0]));
  std::size_t told = 0;
  const RecordBook book = RecordBook::Load(dir, [&told](const SkippedLine&) { ++told; });
  EXPECT_EQ(told, 250U);
  ASSERT_EQ(book.skipped().size(), RecordBook::kSkippedKept);
  EXPECT_EQ(book.skipped().front().line, 1U);
  EXPECT_EQ(book.skipped().back().line, RecordBook::kSkippedKept);
  EXPECT_EQ(book.more_skipped(), 150U);
  EXPECT_EQ(book.deals().size(), 1U);
}

// What is done to the December file after the book was loaded, and a part of the error that
// reading its second deal back gives.
struct Change {
  const char* what;
  std::function<void(const fs::path& file, std::uint64_t offset, const std::string& text)> make;
  const char* error;
};

TEST_F(RecordBookFolder, ADealWhoseFileChangedIsAnErrorNotACrash) {
  const fs::path file = dir_ / "2026-12.jsonl";
  const auto text = [&file] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const Change changes[] = {
      {"removed", [](const fs::path& f, auto, auto&) { fs::remove(f); }, "cannot be opened"},
      {"cut before the line",
       [](const fs::path& f, std::uint64_t at, auto&) { fs::resize_file(f, at); }, "past the end"},
      {"cut inside the line",
       [](const fs::path& f, std::uint64_t at, auto&) { fs::resize_file(f, at + 30); },
       "no deal there"},
      {"emptied", [](const fs::path& f, auto, auto&) { Write(f, ""); }, "past the end"},
      {"rewritten with other lines",
       [](const fs::path& f, std::uint64_t at, auto&) {
         Write(f, std::string(at, ' ') + "{}\n" + JournalLine(SampleDeals()[0]));
       },
       "no deal there"},
      // The same bytes but for one digit of when it started: a deal that is not the one listed.
      {"another deal in its place",
       [](const fs::path& f, std::uint64_t at, const std::string& t) {
         std::string other = t;
         const std::size_t day = other.find("2026-12-14", at);
         other.replace(day, 10, "2026-12-15");
         Write(f, other);
       },
       "another deal"},
  };
  for (const Change& change : changes) {
    Write(file, text);
    const RecordBook book = RecordBook::Load(dir_, {});
    const std::size_t index = book.deals().size() - 1;
    ASSERT_EQ(book.deals()[index].started, december_[1].started);
    change.make(file, book.deals()[index].offset, text);
    std::string error;
    EXPECT_FALSE(book.DealAt(index, error)) << change.what;
    EXPECT_NE(error.find(change.error), std::string::npos) << change.what << ": " << error;
    // The other files' deals are still there.
    EXPECT_TRUE(book.DealAt(0, error)) << change.what << ": " << error;
  }
}

// Deals of every kind the statistics tell apart: each role won and lost, no landlord, no
// winner, a result without a landlord (only a line written by hand has it), bombs, rockets and
// plays that look like them; on the day, in the month, in other months and years.
std::vector<JournalDeal> VariedDeals() {
  const char* const started[] = {
      "2026-12-13T20:15:03+01:00", "2026-12-13T00:00:00-10:00", "2026-12-12T23:59:59+01:00",
      "2026-12-01T09:00:00+14:00", "2026-11-30T23:59:59-03:30", "2025-12-13T08:00:00+08:00",
  };
  const std::vector<std::vector<std::pair<int, std::vector<int>>>> plays = {
      {},
      {{0, {5, 5, 5, 5}}, {1, {}}, {2, {17, 16}}},
      {{1, {6, 6, 6, 6, 3, 4}}, {2, {7, 7, 7, 7}}, {0, {9, 9, 9, 9}}},
      {{2, {16, 17}}, {0, {}}, {1, {3, 4, 5, 6, 7}}},
      {{0, {3, 4, 4, 6, 7}}},
  };
  std::vector<JournalDeal> deals;
  int n = 0;
  for (const char* when : started) {
    for (const std::optional<int> landlord : {std::optional<int>(0), std::optional<int>(1),
                                              std::optional<int>(2), std::optional<int>()}) {
      for (const auto& turns : plays) {
        ++n;
        std::vector<std::pair<int, std::vector<int>>> t = turns;
        std::array<int, 3> left{5, 5, 5};
        // Every other deal ends with a seat playing its last card, alternating who.
        if (n % 2 == 0) {
          const int seat = (n / 2) % 3;
          t.push_back({seat, {10}});
          left[static_cast<std::size_t>(seat)] = 0;
        }
        JournalDeal deal = journal::JournalDealOf(SampleReport(landlord, t, left), when);
        if (!landlord && n % 4 == 0) deal.won = n % 8 == 0;
        deals.push_back(std::move(deal));
      }
    }
  }
  return deals;
}

TEST(RecordBook, StatisticsFromTheSummariesAreThoseOfTheWholeDeals) {
  const fs::path dir = FreshTestDir(DDZ_TEST_TMP);
  const std::vector<JournalDeal> deals = VariedDeals();
  // Half from the journal's files, half kept while running.
  journal::JournalWriter writer(dir, journal::JournalWriter::Target::kMonthlyFiles);
  const std::size_t written = deals.size() / 2;
  for (std::size_t i = 0; i < written; ++i) ASSERT_TRUE(writer.Append(deals[i]));
  RecordBook book = RecordBook::Load(dir, {});
  ASSERT_EQ(book.deals().size(), written);
  for (std::size_t i = written; i < deals.size(); ++i) book.Add(deals[i]);

  for (const char* today : {"2026-12-13", "2026-12-01", "2026-11-30", "2027-01-01"}) {
    const journal::Statistics of = journal::StatisticsOf(deals, today);
    const journal::Statistics summed = book.StatisticsFor(today);
    EXPECT_EQ(summed.today, of.today) << today;
    EXPECT_EQ(summed.this_month, of.this_month) << today;
    EXPECT_EQ(summed.all_time, of.all_time) << today;
  }
  // Every kind of count is exercised.
  const journal::Tally day = journal::StatisticsOf(deals, "2026-12-13").today;
  EXPECT_GT(day.deals,
            day.won_as_landlord + day.lost_as_landlord + day.won_as_farmer + day.lost_as_farmer);
  for (const int count : {day.won_as_landlord, day.lost_as_landlord, day.won_as_farmer,
                          day.lost_as_farmer, day.bombs, day.rockets}) {
    EXPECT_GT(count, 0);
  }
}

TEST(RecordBook, KeptDealsAreHeldAfterTheFilesDeals) {
  const fs::path dir = FreshTestDir(DDZ_TEST_TMP);
  const std::vector<JournalDeal> s = SampleDeals();
  Write(dir / "2026-12.jsonl", JournalLine(s[0]));
  RecordBook book = RecordBook::Load(dir, {});
  book.Add(s[3]);
  book.Add(s[1]);
  ASSERT_EQ(book.deals().size(), 3U);
  EXPECT_EQ(book.deals()[1].kept, 0);
  EXPECT_EQ(book.deals()[2].kept, 1);
  // Held in memory as their lines: the journal's file is not asked.
  fs::remove(dir / "2026-12.jsonl");
  std::string error;
  const std::optional<JournalDeal> back = book.DealAt(2, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(JournalLine(*back), JournalLine(s[1]));
  EXPECT_FALSE(book.DealAt(0, error));
}

TEST(RecordBook, SummaryTellsRoleResultBaseAndCounts) {
  const std::vector<JournalDeal> s = SampleDeals();
  struct Case {
    const JournalDeal& deal;
    journal::Role role;
    std::optional<bool> won;
    int turns, bombs, rockets, warnings;
    DealEnd end;
  };
  const Case cases[] = {
      {s[0], journal::Role::kLandlord, true, 4, 1, 0, 0, DealEnd::kHandEmpty},
      {s[1], journal::Role::kFarmer, false, 4, 0, 1, 0, DealEnd::kHandEmpty},
      {s[2], journal::Role::kUnknown, std::nullopt, 0, 0, 0, 0, DealEnd::kReadError},
      {s[3], journal::Role::kFarmer, std::nullopt, 2, 0, 0, 2, DealEnd::kWindowLost},
  };
  for (const Case& c : cases) {
    const journal::DealSummary sum = journal::SummaryOf(c.deal);
    EXPECT_EQ(sum.started, c.deal.started);
    EXPECT_EQ(sum.role, c.role) << c.deal.started;
    EXPECT_EQ(sum.won, c.won) << c.deal.started;
    EXPECT_EQ(sum.base, c.deal.report.base);
    EXPECT_EQ(sum.turns, c.turns) << c.deal.started;
    EXPECT_EQ(sum.bombs, c.bombs) << c.deal.started;
    EXPECT_EQ(sum.rockets, c.rockets) << c.deal.started;
    EXPECT_EQ(sum.warnings, c.warnings) << c.deal.started;
    EXPECT_EQ(sum.end, c.end) << c.deal.started;
  }
}

// Waits for a load to end, at most a minute (a hang fails the test rather than the run).
bool WaitReady(const journal::RecordBookLoad& load) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!load.Ready()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST_F(RecordBookFolder, ALoadOnItsThreadGivesTheBookOnce) {
  journal::RecordBookLoad load(dir_);
  ASSERT_TRUE(WaitReady(load));
  std::optional<RecordBook> book = load.Take();
  ASSERT_TRUE(book);
  EXPECT_EQ(book->deals().size(), AllDeals().size());
  EXPECT_EQ(book->skipped().size(), 5U);
  EXPECT_FALSE(load.Take());
  EXPECT_TRUE(load.Ready());
}

TEST_F(RecordBookFolder, ALoadEndedBeforeItIsReadyJoinsItsThread) {
  // Destroyed at once, mostly while its thread still reads: the sanitizers and the test's end
  // are what would catch a thread left running or a book handed to a gone owner.
  for (int i = 0; i < 20; ++i) journal::RecordBookLoad load(dir_);
  journal::RecordBookLoad missing(dir_ / "no such folder");
  ASSERT_TRUE(WaitReady(missing));
  std::optional<RecordBook> book = missing.Take();
  ASSERT_TRUE(book);
  EXPECT_TRUE(book->deals().empty());
}

}  // namespace
}  // namespace ddz::testing
