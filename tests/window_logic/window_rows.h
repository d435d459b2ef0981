// The history window's rows and the replay window's boxes read back from their scenes as short
// text, so that a test can say what a player sees: "3 3 | B s" (ranks 3..10, J, Q, K, A, 2, s
// for the small joker, B for the big one, | for a divider, "pass" for the pass picture).
#pragma once

#include <string>

#include "scene/scene.h"

namespace ddz::testing {

std::string RankText(int rank);

// The row of opponent seat 1 or 2: "_" for an empty slot before a full one, "?" at the end when
// a shown divider stands before no slot.
std::string HistoryRow(const scene::Scene& scene, int seat);
// How many dividers of the seat's row are shown.
int ShownDividers(const scene::Scene& scene, int seat);

// The box of seat 0, 1 or 2: "_" for an empty slot before a full one.
std::string ReplayBox(const scene::Scene& scene, int seat);

}  // namespace ddz::testing
