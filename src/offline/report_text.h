// The deals a tracker followed, as a summary a person reads.
#pragma once

#include <string>

#include "offline/deal_report.h"

namespace ddz {

std::string DealSummary(const DealReport& report, int number);

}  // namespace ddz
