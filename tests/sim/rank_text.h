// Plays written as rank letters, the way the oracle table writes them: 3 4 5 6 7 8 9 T J Q K A 2,
// B the small joker, R the big joker.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sim/cards.h"
#include "sim/legal_plays.h"

namespace ddzsim::testing {

// Counts of the letters, or nothing when a letter is not a rank.
std::optional<RankCounts> ParseRanks(std::string_view text);
RankCounts Ranks(std::string_view text);  // for literals in tests; an unknown letter aborts

// Letters from the lowest rank up, the oracle's spelling of a multiset.
std::string RankText(const RankCounts& counts);

char RankLetter(Rank rank);

}  // namespace ddzsim::testing
