// The deals a tracker followed, as the JSON document offline tracking prints.
#pragma once

#include <string>
#include <vector>

#include "offline/deal_report.h"

namespace ddz {

// {"deals": [{"start_ms", "end_ms", "end", "landlord", "face_up", "base", "turns",
// "cards_left", "unseen", "warnings": [{"turn", "check", "detail"}, ...]}, ...]}; a warning's
// turn is an index into "turns", -1 for the whole deal. A turn is {"seat", "pass": true} or
// {"seat", "ranks"}; in a deal whose figures were recorded it also has "insight": {"1": figures,
// "2": figures} by opponent seat (as offline/insight_json.h writes one), or null where the model
// gave none.
std::string ReportsToJson(const std::vector<DealReport>& reports);

}  // namespace ddz
