#include "shell/record_keeper.h"

#include "diagnostics/diagnostics.h"

namespace ddz {

std::vector<std::string> SkippedLineWarnings(const std::vector<journal::SkippedLine>& skipped,
                                             std::size_t more) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < skipped.size() && i < kSkippedLinesLogged; ++i) {
    const journal::SkippedLine& s = skipped[i];
    lines.push_back("the journal's line " + std::to_string(s.line) + " of " + s.file +
                    " was passed over: " + s.reason);
  }
  const std::size_t rest = skipped.size() + more - lines.size();
  if (rest > 0) {
    lines.push_back("and " + std::to_string(rest) + " more lines of the journal were passed over");
  }
  return lines;
}

void RecordKeeper::Start(std::optional<std::filesystem::path> folder) {
  if (folder) {
    load_ = std::make_unique<journal::RecordBookLoad>(std::move(*folder));
  } else {
    book_.emplace();
  }
}

bool RecordKeeper::TakeWhenReady() {
  if (book_) return true;
  if (!load_ || !load_->Ready()) return false;
  book_ = load_->Take();
  load_.reset();
  if (!book_) book_.emplace();
  for (const std::string& line : SkippedLineWarnings(book_->skipped(), book_->more_skipped())) {
    diagnostics::Warn(line);
  }
  for (const journal::JournalDeal& deal : queued_) book_->Add(deal);
  queued_.clear();
  return true;
}

void RecordKeeper::Add(const journal::JournalDeal& deal) {
  // The book is taken as soon as it has been read, whether or not the record is ever looked at:
  // only the deals kept while it is being read wait whole, not every deal of the evening.
  TakeWhenReady();
  if (book_) {
    book_->Add(deal);
  } else {
    queued_.push_back(deal);
  }
}

}  // namespace ddz
