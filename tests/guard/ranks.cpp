/*
 * Converts between rank letters and numeric ranks through one string, where a letter's position
 * plus the lowest rank is its rank, so reading and writing cannot disagree.
 */
#include "ranks.h"

#include <algorithm>
#include <cstdlib>

namespace ddz::testing {
namespace {

constexpr std::string_view kLetters = "3456789TJQKA2BR";

}  // namespace

std::optional<std::vector<CardRank>> ParseRanks(std::string_view letters) {
  std::vector<CardRank> ranks;
  for (char c : letters) {
    const std::size_t at = kLetters.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    ranks.push_back(static_cast<CardRank>(kLowestRank + static_cast<int>(at)));
  }
  return ranks;
}

std::vector<CardRank> Ranks(std::string_view letters) {
  std::optional<std::vector<CardRank>> ranks = ParseRanks(letters);
  if (!ranks) std::abort();
  return *ranks;
}

std::string Letters(std::vector<CardRank> ranks) {
  std::sort(ranks.begin(), ranks.end());
  std::string text;
  // Each rank must lie between the lowest rank and the big joker, as nothing checks the index.
  for (CardRank r : ranks) text += kLetters[static_cast<std::size_t>(r - kLowestRank)];
  return text;
}

}  // namespace ddz::testing
