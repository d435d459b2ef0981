/*
 * Converts between rank letters and counts by position in one string: a letter's index plus the
 * lowest rank is its rank. Parsing accepts letters in any order, while writing goes from low to
 * high, so "5343" comes back as "3345".
 */
#include "rank_text.h"

#include <cstdlib>

namespace ddzsim::testing {
namespace {

constexpr std::string_view kLetters = "3456789TJQKA2BR";

}  // namespace

char RankLetter(Rank rank) {
  return kLetters[rank - kLowestRank];
}

std::optional<RankCounts> ParseRanks(std::string_view text) {
  RankCounts counts;
  for (char letter : text) {
    const std::size_t at = kLetters.find(letter);
    if (at == std::string_view::npos) return std::nullopt;
    counts.Add(static_cast<Rank>(at) + kLowestRank);
  }
  return counts;
}

RankCounts Ranks(std::string_view text) {
  std::optional<RankCounts> counts = ParseRanks(text);
  if (!counts) std::abort();
  return *counts;
}

std::string RankText(const RankCounts& counts) {
  std::string text;
  for (Rank rank = kLowestRank; rank <= kHighestRank; ++rank)
    text.append(counts[rank], RankLetter(rank));
  return text;
}

}  // namespace ddzsim::testing
