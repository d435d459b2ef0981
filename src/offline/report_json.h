// The deals a tracker followed, as the JSON document offline tracking prints.
#pragma once

#include <string>
#include <vector>

#include "offline/deal_report.h"

namespace ddz {

// {"deals": [{"start_ms", "end_ms", "end", "landlord", "face_up", "base", "turns",
// "cards_left", "unseen"}, ...]}
std::string ReportsToJson(const std::vector<DealReport>& reports);

}  // namespace ddz
