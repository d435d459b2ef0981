// One opponent's figures as a JSON value, for this library's writers to place inside their
// documents (offline/insight_json.h gives it as text).
#pragma once

#include <nlohmann/json.hpp>

#include "insight/infer.h"

namespace ddz {

nlohmann::ordered_json OpponentInsightDoc(const OpponentInsight& figures);

}  // namespace ddz
