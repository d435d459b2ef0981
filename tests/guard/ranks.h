// Plays written the way the rules table writes them, as ranks for the guard: 3 4 5 6 7 8 9 T J Q
// K A 2, B the small joker, R the big joker.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recognition/cards.h"

namespace ddz::testing {

// The ranks of the letters in order, or nothing when a letter is not a rank.
std::optional<std::vector<CardRank>> ParseRanks(std::string_view letters);
// For literals in tests; an unknown letter aborts.
std::vector<CardRank> Ranks(std::string_view letters);
// The table's spelling of a multiset: letters from the lowest rank up.
std::string Letters(std::vector<CardRank> ranks);

}  // namespace ddz::testing
