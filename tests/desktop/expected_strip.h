// What the count strip must show after the first turns of a stand-in deal, from the stand-in's
// truth alone: how many of each rank are still out, the opponents' counts, the landlord.
#pragma once

#include "expected_board.h"
#include "scene/scene.h"

namespace ddz::testing {

// The strip's scene showing `board`'s unseen cards, counts and landlord.
scene::Scene StripShowing(const ExpectedBoard& board);

// The cells of the strip that follow the deal: the numbers, the faces, the ends.
bool StripDealCell(const scene::SceneImage& image);

}  // namespace ddz::testing
