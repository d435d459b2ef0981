// What the main window's board must show after the first turns of a stand-in deal, worked out
// from the deal itself: the unseen cards and counts from the stand-in's truth, the lights and
// the known cards from the counting rules.
#pragma once

#include <array>
#include <set>

#include "scene/scene.h"

namespace ddz::testing {

struct ExpectedBoard {
  std::set<int> unseen;  // card codes
  std::array<int, 3> cards_left{};
  int landlord = 0;
  std::set<int> lit_ranks;     // lights 3..16 still on, red when the own seat is landlord
  std::array<int, 4> known{};  // face-up card, base cards
  std::array<bool, 4> known_played{};
  int first_turn_seat = 0;
};

ExpectedBoard ExpectedAfterTurns(int seed, int turns);

// The main window's scene showing `board`.
scene::Scene SceneShowing(const ExpectedBoard& board);
// The main window's scene as it first shows, with the tips banner empty.
scene::Scene ClearedScene();

}  // namespace ddz::testing
