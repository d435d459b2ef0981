// The player's record as the program holds it: the journal folder read on a thread of its own
// from the start, and every deal kept from then on, queued until the book has been read.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal_deal.h"
#include "journal/record_book.h"

namespace ddz {

// The lines passed over that the log names one by one; the rest are counted in one line.
inline constexpr std::size_t kSkippedLinesLogged = 20;
// What the log says of the lines passed over: one line each (file, line number, reason) for the
// first kSkippedLinesLogged, then one with the count of the rest.
// `more` lines were passed over past those in `skipped`.
std::vector<std::string> SkippedLineWarnings(const std::vector<journal::SkippedLine>& skipped,
                                             std::size_t more = 0);

class RecordKeeper {
 public:
  // Starts reading `folder`; without one (no journal is kept) the book is empty at once.
  void Start(std::optional<std::filesystem::path> folder);
  // Takes the book once it has been read: its lines passed over go to the log, and the deals
  // kept meanwhile are added. True when the book is here, now or before.
  bool TakeWhenReady();
  // A deal kept: added to the book (taken first when it has been read by now), or queued until
  // the book is taken.
  void Add(const journal::JournalDeal& deal);
  // The book; nothing before it is taken.
  const journal::RecordBook* book() const { return book_ ? &*book_ : nullptr; }

 private:
  std::unique_ptr<journal::RecordBookLoad> load_;
  std::optional<journal::RecordBook> book_;
  std::vector<journal::JournalDeal> queued_;
};

}  // namespace ddz
