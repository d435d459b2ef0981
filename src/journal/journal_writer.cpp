/*
 * Picks the file a deal belongs in, appends its line there and reports the outcome. Append turns a
 * failed folder or a failed write into one AppendFailure, so both are reported in the same place.
 * failing_ carries the trouble from one call to the next.
 */
#include "journal/journal_writer.h"

#include <system_error>

#include "diagnostics/write_troubles.h"
#include "journal/append_line.h"
#include "journal/local_time.h"
#include "platform/utf8_path.h"

namespace ddz::journal {

JournalWriter::JournalWriter(std::filesystem::path where, Target target)
    : where_(std::move(where)), target_(target) {}

std::filesystem::path JournalWriter::FileFor(const JournalDeal& deal) const {
  if (target_ == Target::kOneFile) return where_;
  return where_ / (MonthOf(deal.started) + ".jsonl");
}

bool JournalWriter::Append(const JournalDeal& deal) {
  const std::filesystem::path file = FileFor(deal);
  // The whole line is built before anything is written: a crash tears at most this line.
  const std::string line = JournalLine(deal);
  std::optional<AppendFailure> failure;
  std::error_code ec;
  // A bare file name has no parent to create. The error_code form reports a failure through `ec`
  // instead of throwing.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    failure = AppendFailure{"cannot make its folder", ec};
  } else {
    failure = AppendLine(file, line);
  }
  if (failure) {
    diagnostics::WriteFailed(diagnostics::KeptFile::kJournal, platform::Utf8Name(file),
                             failure->error);
    failing_.Warn("the journal " + platform::Utf8Name(file) + " cannot be written (" +
                  failure->step + ": " + failure->error.message() + "); deals are not being kept");
    return false;
  }
  diagnostics::WriteWorked(diagnostics::KeptFile::kJournal);
  // Raised by an earlier call's failure; later successes find it cleared and say nothing.
  if (failing_.raised()) {
    diagnostics::Info("the journal " + platform::Utf8Name(file) + " is written again");
    failing_.Clear();
  }
  return true;
}

}  // namespace ddz::journal
