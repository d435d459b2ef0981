// The record book over a journal of 10,000 deals: loading it, what the record window does as it
// opens (the statistics and the newest ten deals), and reading one deal back from its line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "journal/local_time.h"
#include "journal/record_book.h"
#include "sample_journal_deals.h"

namespace {

namespace fs = std::filesystem;
using ddz::journal::RecordBook;

constexpr int kDeals = 10000;
constexpr char kToday[] = "2026-12-13";

// Plays of every shape a deal shows: singles to straights, a triple with a pair, an airplane,
// the odd bomb and rocket.
const std::vector<std::vector<int>> kPlays = {
    {3},
    {9},
    {14},
    {15},
    {4, 4},
    {11, 11},
    {7, 7, 7, 5, 5},
    {3, 4, 5, 6, 7, 8},
    {8, 8, 8, 9, 9, 9, 3, 4},
    {10, 10, 10, 10},
    {16, 17},
};

// 10,000 deals over six months, a few a day, in the shape the counter writes them: a varied
// number of turns, passes between plays, most with a winner, some dropped early.
fs::path MakeJournal() {
  const fs::path dir = fs::temp_directory_path() / "ddz_record_book_bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::mt19937 rng(7);
  std::map<std::string, std::ofstream> files;
  for (int i = 0; i < kDeals; ++i) {
    // Six months of 31 days from July (a calendar's days do not matter here), the last one
    // reaching to the 28th of December.
    const int day = i * 183 / kDeals;
    char started[32];
    std::snprintf(started, sizeof started, "2026-%02d-%02dT%02d:%02d:00+08:00", 7 + day / 31,
                  1 + day % 31, 8 + i % 14, i % 60);
    const bool dropped = rng() % 20 == 0;
    const std::optional<int> landlord =
        dropped ? std::nullopt : std::optional<int>(static_cast<int>(rng() % 3));
    std::vector<std::pair<int, std::vector<int>>> turns;
    std::array<int, 3> left{17, 17, 17};
    if (landlord) {
      left[static_cast<std::size_t>(*landlord)] = 20;
      const int n = 12 + static_cast<int>(rng() % 40);
      for (int t = 0; t < n; ++t) {
        const int seat = (*landlord + t) % 3;
        if (rng() % 3 == 0) {
          turns.push_back({seat, {}});
        } else {
          const auto& play = kPlays[rng() % kPlays.size()];
          turns.push_back({seat, play});
          left[static_cast<std::size_t>(seat)] -= static_cast<int>(play.size());
        }
      }
      // Most deals end with the last play emptying its seat's hand.
      if (rng() % 5 != 0 && !turns.back().second.empty()) {
        left[static_cast<std::size_t>(turns.back().first)] = 0;
      }
    }
    const ddz::journal::JournalDeal deal = ddz::journal::JournalDealOf(
        ddz::testing::SampleReport(landlord, turns, left,
                                   landlord ? ddz::DealEnd::kHandEmpty : ddz::DealEnd::kReadError),
        started);
    const std::string month_name = ddz::journal::MonthOf(deal.started);
    auto [it, made] = files.try_emplace(month_name);
    if (made) it->second.open(dir / (month_name + ".jsonl"), std::ios::binary);
    it->second << ddz::journal::JournalLine(deal);
  }
  return dir;
}

const fs::path& Journal() {
  static const fs::path dir = MakeJournal();
  return dir;
}

std::uintmax_t FolderBytes(const fs::path& dir) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(dir)) bytes += entry.file_size();
  return bytes;
}

void BM_RecordBookLoad(benchmark::State& state) {
  const fs::path& dir = Journal();
  std::size_t deals = 0;
  for (auto _ : state) {
    const RecordBook book = RecordBook::Load(dir, {});
    deals = book.deals().size();
    benchmark::DoNotOptimize(deals);
  }
  if (deals != kDeals) state.SkipWithError("the journal did not load whole");
  state.counters["deals"] = static_cast<double>(deals);
  state.counters["MB"] = static_cast<double>(FolderBytes(dir)) / 1e6;
}
BENCHMARK(BM_RecordBookLoad)->Unit(benchmark::kMillisecond);

const RecordBook& LoadedBook() {
  static const RecordBook book = RecordBook::Load(Journal(), {});
  return book;
}

void BM_RecordWindowOpening(benchmark::State& state) {
  const RecordBook& book = LoadedBook();
  for (auto _ : state) {
    const ddz::journal::Statistics stats = book.StatisticsFor(kToday);
    const auto& deals = book.deals();
    const std::vector<ddz::journal::DealSummary> newest(
        deals.end() - std::min<std::ptrdiff_t>(10, static_cast<std::ptrdiff_t>(deals.size())),
        deals.end());
    benchmark::DoNotOptimize(stats);
    benchmark::DoNotOptimize(newest.data());
  }
  state.counters["today"] = book.StatisticsFor(kToday).today.deals;
}
BENCHMARK(BM_RecordWindowOpening)->Unit(benchmark::kMicrosecond);

void BM_RecordBookDealAtTheMiddle(benchmark::State& state) {
  const RecordBook& book = LoadedBook();
  const std::size_t middle = book.deals().size() / 2;
  std::string error;
  for (auto _ : state) {
    std::optional<ddz::journal::JournalDeal> deal = book.DealAt(middle, error);
    if (!deal) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(deal->report.turns.data());
  }
}
BENCHMARK(BM_RecordBookDealAtTheMiddle)->Unit(benchmark::kMicrosecond);

}  // namespace
