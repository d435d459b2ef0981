// What the insight window must show after the first turns of a stand-in deal: the deal model a
// correct counter holds by then, worked out from the deal itself, and the window's own logic
// drawing it.
#pragma once

#include "game/deal_model.h"
#include "scene/scene.h"

namespace ddz::testing {

// The model after the stand-in's deal `seed` has played `turns` turns, as far as the insight reads
// it: the start read through the own hand, the landlord and the seat of the first turn mark, the
// counts, the face-up and base cards and which of them were played, the unseen cards, the log.
DealModel KnownAfterTurns(int seed, int turns);

// The insight window loaded with `model`.
scene::Scene InsightShowing(const DealModel& model);

// The cells of the insight window that follow the deal: both columns and the warnings.
bool InsightFigureCell(const scene::SceneImage& image);

}  // namespace ddz::testing
