// One opponent's figures as JSON, for tools that show or record them.
#pragma once

#include <string>

#include "insight/infer.h"

namespace ddz {

// {"known": [codes], "bomb": {"<rank>": p, ...} (ranks whose chance is above 0), "rocket": p,
// "any_bomb": p, "top": {"single": rank or null, "pair": rank or null, "triple": rank or null}}
std::string OpponentInsightToJson(const OpponentInsight& figures);

}  // namespace ddz
