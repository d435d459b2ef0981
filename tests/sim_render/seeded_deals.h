// Seeded deals that show the cases the pictures must get right, each with the reason it was
// picked; the tests first check each deal still has what it was picked for.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sim/game.h"

namespace ddzsim::testing {

struct SeededDeal {
  std::uint64_t seed;
  std::string_view why;
  bool (*has)(const GameRecord&);
};

const std::vector<SeededDeal>& SeededDeals();

int LongestPlayOf(const GameRecord& game, int seat);
// Index of the first rocket in the turns, or -1.
int FirstRocketTurn(const GameRecord& game);

}  // namespace ddzsim::testing
