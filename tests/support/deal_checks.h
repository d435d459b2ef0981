// Expectations about a followed deal, written from the deal's cards rather than from the tally.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/deal_model.h"

namespace ddz::testing {

// A turn as the log should hold it: ranks, or {PassMark} for a pass.
using LoggedTurn = std::vector<int>;
inline const LoggedTurn kPass = {PassMark};

// The log's entries in use, as lists of ranks.
std::vector<LoggedTurn> LogOf(const DealModel& model);

// The codes left unseen when `unseen_per_rank[r]` cards of each rank r remain: a rank is struck
// from its highest code down, so its lowest codes are the ones left.
std::vector<int> UnseenCodes(const std::map<int, int>& unseen_per_rank);
std::vector<int> UnseenCodesOf(const DealModel& model);

// The invariants the tally keeps whatever it reads: the log within bounds and empty past its
// end, each rank struck from its highest code down, the read consumed. Empty when all hold.
std::string BrokenInvariants(const DealModel& model);

}  // namespace ddz::testing
