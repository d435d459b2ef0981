/*
 * Takes each ended deal from the recorder, stamps it with its local start time, appends it and
 * then tells the listeners in the order they were added.
 */
#include "journal/deal_journal.h"

#include <chrono>
#include <ctime>

#include "journal/local_time.h"

namespace ddz::journal {

std::int64_t WallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DealJournal::DealJournal(Tracker& tracker, std::optional<std::filesystem::path> folder)
    : recorder_(tracker, WallClockMs) {
  recorder_.KeepNoReports();
  if (folder) writer_.emplace(std::move(*folder), JournalWriter::Target::kMonthlyFiles);
  // The callback captures this, so the journal must stay where it was built.
  recorder_.SetOnDeal([this](const DealReport& report) { Keep(report); });
}

void DealJournal::Keep(const DealReport& report) {
  const auto started = static_cast<std::time_t>(report.start_ms / 1000);
  const JournalDeal deal = JournalDealOf(report, LocalIso8601(started));
  // Without a writer this is true.
  const bool written = !writer_ || writer_->Append(deal);
  for (const KeptListener& listener : listeners_) listener(deal, written);
}

}  // namespace ddz::journal
