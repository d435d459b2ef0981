// A warning as the windows tell it to the player, in Chinese: the turn, the seat that made it
// (左家, 右家, 我) and the cards as read, then the failed check in plain words. The journal and the
// reports keep the check's English name and detail; only what the windows show is spelt here.
#pragma once

#include <string>

#include "game/deal_model.h"
#include "guard/warning.h"

namespace ddz {

// E.g. "第 8 手，右家出 2 2 2 K 3：不成牌型（这几张凑不成一种牌型）"; a warning of the whole deal
// starts 整局, one of the unreadable window 第 n 手起. `model` is the deal the warning is of: its
// turn log gives the seat and the cards.
std::string WarningWords(const DealModel& model, const guard::Warning& warning);

}  // namespace ddz
