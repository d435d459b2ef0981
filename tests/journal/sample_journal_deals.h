// Journal deals built by hand for the journal's tests: one of each shape a line can take.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_deal.h"

namespace ddz::testing {

// A deal of `turns` (seat, ranks; empty ranks a pass) with the landlord at `landlord`, ending
// with the counts `left`.
DealReport SampleReport(std::optional<int> landlord,
                        const std::vector<std::pair<int, std::vector<int>>>& turns,
                        std::array<int, 3> left, DealEnd end = DealEnd::kHandEmpty);

// Deals of every shape: won as landlord, lost as farmer, dropped before the landlord was known,
// warned about (with text outside ASCII), a rocket and a bomb.
std::vector<journal::JournalDeal> SampleDeals();

}  // namespace ddz::testing
