// A deal's turn log written by hand for the history and replay windows: each turn the ranks
// played, left to right, or a pass.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/deal_model.h"

namespace ddz::testing {

// A turn of ranks 3..17; an empty one is a pass.
using LoggedTurn = std::vector<int>;
inline const LoggedTurn kPass{};

// Appends `turns` to `model`'s log, as the tally does.
inline void AppendTurns(DealModel& model, const std::vector<LoggedTurn>& turns) {
  for (const LoggedTurn& turn : turns) {
    TurnEntry& entry = model.TurnLog.at(static_cast<std::size_t>(model.LogCount++));
    if (turn.empty()) {
      entry.cards[0] = PassMark;
      entry.count = 1;
      continue;
    }
    for (std::size_t k = 0; k < turn.size(); ++k) {
      entry.cards.at(k) = static_cast<CardRank>(turn[k]);
    }
    entry.count = static_cast<std::int16_t>(turn.size());
  }
}

// A model with landlord `landlord` and `turns` logged from entry 0.
inline DealModel ModelWithLog(int landlord, const std::vector<LoggedTurn>& turns) {
  DealModel model;
  model.LandlordSeat = landlord;
  AppendTurns(model, turns);
  return model;
}

}  // namespace ddz::testing
