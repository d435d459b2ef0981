// One deal of the journal: what ddz-track reports of a deal, with when it started in local time,
// who won and whether the own side did; and its line of JSON (docs/journal.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "offline/deal_report.h"

namespace ddz::journal {

inline constexpr int kVersion = 1;

struct JournalDeal {
  std::string started;        // local time with its offset, ISO 8601
  DealReport report;          // its start_ms, end_ms and figures are not kept in the journal
  std::optional<int> winner;  // the seat that played its last card
  std::optional<bool> won;    // the own side's result: the landlord alone, or both farmers
};

// The seat that played its last card: the landlord is known, one seat holds none, and the last
// turn is that seat's play. Nothing otherwise (a deal dropped or ended on a misread).
std::optional<int> WinnerOf(const DealReport& report);
// Whether the own seat's side won, when there is a winner.
std::optional<bool> OwnSideWon(const DealReport& report, std::optional<int> winner);

// The journal's deal of a report, started at `started`.
JournalDeal JournalDealOf(const DealReport& report, std::string started);

// The deal as one line of JSON, with its line end.
std::string JournalLine(const JournalDeal& deal);

// The deal a line holds (without its line end). Nothing, with what is wrong in `error`, when the
// line is no JSON object, a field is missing or of the wrong type or range, or its "v" is not
// one this reader knows. Fields it does not know are passed over.
std::optional<JournalDeal> ParseJournalLine(std::string_view line, std::string& error);

}  // namespace ddz::journal
