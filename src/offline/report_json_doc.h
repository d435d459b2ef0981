// One deal of the offline report as a JSON value, for writers that place it in documents of
// their own (the journal's lines); offline/report_json.h gives the whole report as text.
#pragma once

#include <nlohmann/json.hpp>

#include "offline/deal_report.h"

namespace ddz {

// {"start_ms", "end_ms", "end", "landlord", "face_up", "base", "turns", "cards_left", "unseen",
// "warnings"}, as report_json.h describes them.
nlohmann::ordered_json DealDoc(const DealReport& report);

}  // namespace ddz
