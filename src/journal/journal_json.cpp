/*
 * Builds each deal's object by parsing the line JournalLine writes, so both outputs share one
 * field order and invalid UTF-8 is already replaced.
 */
#include "journal/journal_json.h"

#include <nlohmann/json.hpp>

namespace ddz::journal {

std::string JournalDealsToJson(const std::vector<JournalDeal>& deals) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const JournalDeal& deal : deals)
    list.push_back(nlohmann::ordered_json::parse(JournalLine(deal)));
  nlohmann::ordered_json doc;
  doc["deals"] = std::move(list);
  return doc.dump() + "\n";
}

}  // namespace ddz::journal
