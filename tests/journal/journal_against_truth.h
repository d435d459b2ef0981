// A journal's deal against the stand-in's truth of the same deal: every field the two share is
// equal, the guard warned of nothing, and the winner and the own side's result are the ones the
// truth's counts at the end give.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ddz::testing {

// `journal_deal` as `ddz-track --json --journal` gives it, or a journal line parsed.
void ExpectJournalDealAsTruth(const nlohmann::json& journal_deal, const nlohmann::json& truth,
                              const std::string& context);

}  // namespace ddz::testing
