// The journal's deals as one JSON document in the shape of ddz-track's report, so a deal read
// back from a journal and the same deal followed over its pictures compare field by field.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_deal.h"

namespace ddz::journal {

// {"deals": [line, ...]}: each deal as its journal line's object.
std::string JournalDealsToJson(const std::vector<JournalDeal>& deals);

}  // namespace ddz::journal
