// Appends each deal, as it ends, to the journal as one whole line. A journal that cannot be
// written is said once through diagnostics (again only after it has worked in between); the
// caller goes on either way.
#pragma once

#include <filesystem>

#include "diagnostics/diagnostics.h"
#include "journal/journal_deal.h"

namespace ddz::journal {

class JournalWriter {
 public:
  enum class Target {
    kMonthlyFiles,  // <folder>/YYYY-MM.jsonl by the month the deal started in
    kOneFile,       // every deal to the one file
  };
  JournalWriter(std::filesystem::path where, Target target);

  // The file the deal goes to.
  std::filesystem::path FileFor(const JournalDeal& deal) const;

  // Appends the deal's line, making the folder when missing. False when it could not be
  // written.
  bool Append(const JournalDeal& deal);

 private:
  std::filesystem::path where_;
  Target target_;
  diagnostics::WarnOnce failing_;
};

}  // namespace ddz::journal
