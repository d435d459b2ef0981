// The player's record: every deal of the journal folder, held as a short summary each (when it
// started, the own seat's role and result, the base cards, bombs and rockets played, and where
// its line is), with the deals the counter keeps while it runs added as they end. The record
// window reads its statistics and its list of last deals from here; a deal chosen there is read
// back whole.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "journal/journal_deal.h"
#include "journal/journal_reader.h"
#include "journal/journal_stats.h"
#include "recognition/cards.h"

namespace ddz::journal {

// Role (the own seat's: unknown, landlord, farmer) is journal_stats.h's, where deals are counted
// by it.

struct DealSummary {
  std::string started;         // as the line has it, local time with its offset
  Role role = Role::kUnknown;  // the own seat's, once the landlord was known
  std::optional<bool> won;     // the own side's result, when the deal has a winner
  std::array<CardCode, 3> base{};
  int turns = 0;
  int bombs = 0;
  int rockets = 0;
  int warnings = 0;
  DealEnd end = DealEnd::kInputEnd;
  // Where the whole deal is: a line of a journal file (its index in files(), the byte offset of
  // the line's start), or the deals the book keeps whole (those added while the program runs).
  int file = -1;
  std::uint64_t offset = 0;
  int kept = -1;
};

// The summary of a deal (its place left unset).
DealSummary SummaryOf(const JournalDeal& deal);

class RecordBook {
 public:
  // Reads every "YYYY-MM.jsonl" of `folder` in the order of their months (a missing folder is an
  // empty book; files of other names are left alone). A line that is no deal is passed over and
  // handed to `on_skip` (`on_skip` may be empty); reading goes on. A month's file that cannot be
  // opened is passed over the same way, as its line 0.
  static RecordBook Load(const std::filesystem::path& folder, const SkipSink& on_skip);

  // A deal kept while the program runs: held as its journal line, newest last.
  void Add(const JournalDeal& deal);

  // Oldest first.
  const std::vector<DealSummary>& deals() const { return deals_; }
  const std::vector<std::filesystem::path>& files() const { return files_; }
  // Lines passed over while loading: the first kSkippedKept of them, and how many more there were.
  static constexpr std::size_t kSkippedKept = 100;
  const std::vector<SkippedLine>& skipped() const { return skipped_; }
  std::size_t more_skipped() const { return more_skipped_; }

  // Today, this month and all time, `today` being the local day "YYYY-MM-DD".
  Statistics StatisticsFor(const std::string& today) const;

  // The whole deal of `deals()[index]`, read back from its line; nothing, with what went wrong
  // in `error`, when the line is no longer there as it was (the file gone or shortened, the line
  // no deal or another deal than its summary), or `index` is past the end.
  std::optional<JournalDeal> DealAt(std::size_t index, std::string& error) const;

 private:
  std::vector<std::filesystem::path> files_;
  std::vector<DealSummary> deals_;
  // Deals added while the program runs, as their journal lines without the line end: a deal's
  // report holds the opponents' figures of every turn, some 17 kB, which the journal does not
  // keep and a whole evening of deals would pile up.
  std::vector<std::string> kept_;
  std::vector<SkippedLine> skipped_;
  std::size_t more_skipped_ = 0;
};

// A book loaded on a thread of its own, so that the program starts, and follows deals, while a
// long journal is read. Deals the program keeps meanwhile are for the caller to add once it has
// taken the book.
class RecordBookLoad {
 public:
  // Starts reading `folder`.
  explicit RecordBookLoad(std::filesystem::path folder);
  // Waits for the reading to end.
  ~RecordBookLoad();
  RecordBookLoad(const RecordBookLoad&) = delete;
  RecordBookLoad& operator=(const RecordBookLoad&) = delete;

  // Whether the book is read.
  bool Ready() const;
  // The book, once: nothing before it is ready or after it was taken.
  std::optional<RecordBook> Take();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace ddz::journal
