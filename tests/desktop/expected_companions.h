// What the history and replay windows must show after the first turns of a stand-in deal: the
// turn log a correct counter keeps, worked out from the deal itself, drawn by the windows' own
// logic.
#pragma once

#include <chrono>

#include "game/deal_model.h"
#include "history/history_window.h"
#include "scene/scene.h"

namespace ddz::testing {

// How long after its start the stand-in, playing deal `seed` and holding it after `turns` turns,
// shows the last of those turns: from then on its table stays as it is.
std::chrono::milliseconds TimeToHold(int seed, int turns);

// The log after the stand-in's deal `seed` has played `turns` turns: its landlord, and each
// turn's ranks or pass, with the two passes a rocket is logged with.
DealModel LogAfterTurns(int seed, int turns);

// The history window showing `model` in `order`.
scene::Scene HistoryShowing(const DealModel& model, history::RowOrder order);

// The replay window that has replayed the whole log from its first turn and stopped, then
// stepped back `steps_back` times.
scene::Scene ReplayCaughtUp(const DealModel& model, int steps_back = 0);

}  // namespace ddz::testing
