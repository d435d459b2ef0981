/*
 * Keeps a short summary per deal and fetches the whole deal only on demand. Load walks the month
 * files in order and notes each line's file index and byte offset; Add appends deals of the
 * running program, whose lines stay in memory. Statistics are counted from the summaries alone,
 * while DealAt follows a summary's place back to its line and parses it again. RecordBookLoad runs
 * Load on its own thread and hands the finished book over through a state guarded by a mutex.
 */
#include "journal/record_book.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <mutex>
#include <string_view>
#include <system_error>

#include "diagnostics/diagnostics.h"
#include "journal/local_time.h"
#include "platform/utf8_path.h"

namespace ddz::journal {
namespace {

// "YYYY-MM.jsonl" of a month 01..12: the names the journal writer gives its files.
bool IsMonthFileName(const std::string& name) {
  static constexpr char kShape[] = "dddd-dd.jsonl";
  if (name.size() != sizeof kShape - 1) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool digit = name[i] >= '0' && name[i] <= '9';
    if (kShape[i] == 'd' ? !digit : name[i] != kShape[i]) return false;
  }
  // The shape check has made sure that positions 5 and 6 hold digits; "2026-13.jsonl" passes it
  // but gives 13 and is refused here.
  const int month = (name[5] - '0') * 10 + (name[6] - '0');
  return month >= 1 && month <= 12;
}

// The month files of `folder`, oldest first (their names sort as their months).
std::vector<std::filesystem::path> MonthFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A folder that cannot be opened sets ec, so the loop never starts and the list is empty; an
  // error on the way ends it with the files found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    if (IsMonthFileName(platform::Utf8Name(it->path().filename()))) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Whether a summary read again from a line is the one the book holds, place aside.
bool SameDeal(const DealSummary& a, const DealSummary& b) {
  // The place has to stay out of the comparison: SummaryOf leaves file at -1 and offset at 0, so a
  // loaded deal would never match its own summary.
  return a.started == b.started && a.role == b.role && a.won == b.won && a.base == b.base &&
         a.turns == b.turns && a.bombs == b.bombs && a.rockets == b.rockets &&
         a.warnings == b.warnings && a.end == b.end;
}

}  // namespace

DealSummary SummaryOf(const JournalDeal& deal) {
  const DealReport& r = deal.report;
  DealSummary s;
  s.started = deal.started;
  s.role = RoleOf(r.landlord);
  s.won = deal.won;
  s.base = r.base;
  s.turns = static_cast<int>(r.turns.size());
  const BombsAndRockets played = BombsAndRocketsOf(r.turns);
  s.bombs = played.bombs;
  s.rockets = played.rockets;
  s.warnings = static_cast<int>(r.warnings.size());
  s.end = r.end;
  return s;
}

RecordBook RecordBook::Load(const std::filesystem::path& folder, const SkipSink& on_skip) {
  RecordBook book;
  // The cap bounds what the book holds, not what is reported: the 101st skipped line only raises
  // the count, yet on_skip still gets it.
  const auto skip = [&book, &on_skip](const SkippedLine& line) {
    if (book.skipped_.size() < kSkippedKept) {
      book.skipped_.push_back(line);
    } else {
      ++book.more_skipped_;
    }
    if (on_skip) on_skip(line);
  };
  for (const std::filesystem::path& path : MonthFiles(folder)) {
    const std::string name = platform::Utf8Name(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      skip({name, 0, "cannot be opened"});
      continue;
    }
    // Taken before the push, this is the index the path is about to get. Files that failed to open
    // were passed over above, so they take no index and the summaries stay in step with files_.
    const int file = static_cast<int>(book.files_.size());
    book.files_.push_back(path);
    ReadPlacedJournal(
        in, name,
        [&book, file](JournalDeal deal, std::uint64_t offset) {
          DealSummary s = SummaryOf(deal);
          s.file = file;
          s.offset = offset;
          book.deals_.push_back(std::move(s));
        },
        skip);
  }
  return book;
}

void RecordBook::Add(const JournalDeal& deal) {
  DealSummary s = SummaryOf(deal);
  // The index the line will have in kept_, so it must be read before the push below. A value of 0
  // or more also marks the deal as held in memory.
  s.kept = static_cast<int>(kept_.size());
  std::string line = JournalLine(deal);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  line.shrink_to_fit();  // built by appending, it may hold twice its length
  kept_.push_back(std::move(line));
  deals_.push_back(std::move(s));
}

Statistics RecordBook::StatisticsFor(const std::string& today) const {
  Statistics stats;
  const std::string month = MonthOf(today);
  for (const DealSummary& s : deals_) {
    const BombsAndRockets played{s.bombs, s.rockets};
    CountDeal(stats.all_time, s.role, s.won, played);
    // The day and month as DayOf and MonthOf give them, without a string made per deal.
    const std::string_view started = s.started;
    // The three tallies overlap: a deal started today counts in all of them, one from earlier this
    // month in two.
    if (started.substr(0, 7) == month) CountDeal(stats.this_month, s.role, s.won, played);
    if (started.substr(0, 10) == today) CountDeal(stats.today, s.role, s.won, played);
  }
  return stats;
}

std::optional<JournalDeal> RecordBook::DealAt(std::size_t index, std::string& error) const {
  if (index >= deals_.size()) {
    error = "no deal " + std::to_string(index) + " in the book";
    return std::nullopt;
  }
  const DealSummary& summary = deals_[index];
  // Kept deals must be dealt with first, since their file is still -1 and would index files_ out
  // of range.
  if (summary.kept >= 0) {
    std::string why;
    std::optional<JournalDeal> deal =
        ParseJournalLine(kept_[static_cast<std::size_t>(summary.kept)], why);
    if (!deal) error = "a deal kept in this run reads back as no deal (" + why + ")";
    return deal;
  }

  const std::filesystem::path& path = files_[static_cast<std::size_t>(summary.file)];
  const std::string where =
      platform::Utf8Name(path) + " at byte " + std::to_string(summary.offset) + ": ";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = where + "the file cannot be opened";
    return std::nullopt;
  }
  // Seeking past the end succeeds; the read after it finds nothing.
  in.seekg(static_cast<std::streamoff>(summary.offset));
  if (!in) {
    error = where + "the file is shorter";
    return std::nullopt;
  }
  std::string why;
  const std::optional<std::string> line = ReadOneLine(in, why);
  if (!line) {
    error = where + why;
    return std::nullopt;
  }
  std::optional<JournalDeal> deal = ParseJournalLine(*line, why);
  if (!deal) {
    error = where + "no deal there any more (" + why + ")";
    return std::nullopt;
  }
  // A file changed since loading may have another valid deal at the same offset, so parsing alone
  // does not prove that this is the deal listed.
  if (!SameDeal(SummaryOf(*deal), summary)) {
    error = where + "another deal than the one listed (started " + deal->started + ", not " +
            summary.started + ")";
    return std::nullopt;
  }
  return deal;
}

// What the loading thread and its owner share; the mutex guards both fields.
struct RecordBookLoad::Shared {
  std::mutex mutex;
  bool ready = false;
  std::optional<RecordBook> book;
};

RecordBookLoad::RecordBookLoad(std::filesystem::path folder) : shared_(std::make_shared<Shared>()) {
  // The thread gets its own shared pointer and the folder by move, so it touches no member of the
  // RecordBookLoad object.
  thread_ = std::thread([shared = shared_, folder = std::move(folder)] {
    RecordBook book;
    try {
      book = RecordBook::Load(folder, {});
    } catch (const std::exception& e) {
      // Out of memory, most likely: the record starts empty rather than the program ending.
      diagnostics::Warn("the journal " + platform::Utf8Name(folder) +
                        " could not be read: " + e.what());
    }
    // Locked only after the reading is done, so Ready and Take never wait for a long journal.
    // After a failed load the empty book is still handed over and ready still becomes true.
    const std::lock_guard lock(shared->mutex);
    shared->book = std::move(book);
    shared->ready = true;
  });
}

RecordBookLoad::~RecordBookLoad() {
  // Destroying a thread that is still joinable would end the program.
  if (thread_.joinable()) thread_.join();
}

bool RecordBookLoad::Ready() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->ready;
}

std::optional<RecordBook> RecordBookLoad::Take() {
  const std::lock_guard lock(shared_->mutex);
  std::optional<RecordBook> book = std::move(shared_->book);
  // A moved-from optional still counts as holding a value; without the reset a second Take would
  // return a hollow book instead of nothing.
  shared_->book.reset();
  return book;
}

}  // namespace ddz::journal
