#include "guard/combination.h"

#include <array>

namespace ddz::guard {
namespace {

constexpr CardRank kAce = 14;  // the highest rank a chain may reach

using Counts = std::array<int, kBigJokerRank + 1>;

// The longest run of ranks up to the ace, starting at `from`, whose count is `need` exactly.
int RunFrom(const Counts& counts, CardRank from, int need) {
  int length = 0;
  for (CardRank r = from; r <= kAce && counts[static_cast<std::size_t>(r)] == need; ++r) ++length;
  return length;
}

// All the cards are one run of `width` each, at least `min_length` long: the chain's lowest rank.
std::optional<CardRank> WholeChain(const Counts& counts, int cards, int width, int min_length) {
  if (cards % width != 0 || cards / width < min_length) return std::nullopt;
  CardRank low = kLowestRank;
  while (counts[static_cast<std::size_t>(low)] == 0) ++low;
  if (RunFrom(counts, low, width) * width != cards) return std::nullopt;
  return low;
}

// Triples in a row (`length` of them, each with exactly three cards) with `length` attachments of
// `width` cards each. The run may not be part of a longer run of triples: those cards would be
// the chain. Attachments are singles of any rank but the chain's (not both jokers) or pairs.
std::optional<CardRank> TripleChainWith(const Counts& counts, int cards, int width) {
  if (cards % (3 + width) != 0) return std::nullopt;
  const int length = cards / (3 + width);
  if (length < 2) return std::nullopt;
  for (CardRank low = kLowestRank; low + length - 1 <= kAce; ++low) {
    if (RunFrom(counts, low, 3) != length) continue;
    if (low > kLowestRank && counts[static_cast<std::size_t>(low - 1)] == 3) continue;
    Counts rest = counts;
    for (int i = 0; i < length; ++i) rest[static_cast<std::size_t>(low + i)] = 0;
    bool fits = true;
    for (CardRank r = kLowestRank; r <= kBigJokerRank && fits; ++r) {
      const int n = rest[static_cast<std::size_t>(r)];
      if (width == 2) fits = n == 0 || n == 2;
    }
    if (width == 1 && rest[kSmallJokerRank] == 1 && rest[kBigJokerRank] == 1) fits = false;
    if (fits) return low;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Combination> Classify(std::span<const CardRank> ranks) {
  Counts counts{};
  for (CardRank r : ranks) {
    if (r < kLowestRank || r > kBigJokerRank) return std::nullopt;
    const int cap = r >= kSmallJokerRank ? 1 : 4;
    if (++counts[static_cast<std::size_t>(r)] > cap) return std::nullopt;
  }
  const int cards = static_cast<int>(ranks.size());
  if (cards == 0) return std::nullopt;
  if (cards == 2 && counts[kSmallJokerRank] == 1 && counts[kBigJokerRank] == 1) {
    return Combination{PlayKind::kRocket, 1, kSmallJokerRank};
  }

  // The rank of the most cards decides the plays that are no chain.
  CardRank top = kLowestRank;
  int distinct = 0;
  for (CardRank r = kLowestRank; r <= kBigJokerRank; ++r) {
    const int n = counts[static_cast<std::size_t>(r)];
    if (n > 0) ++distinct;
    if (n > counts[static_cast<std::size_t>(top)]) top = r;
  }
  const int most = counts[static_cast<std::size_t>(top)];

  if (distinct == 1) {
    switch (cards) {
      case 1:
        return Combination{PlayKind::kSingle, 1, top};
      case 2:
        return Combination{PlayKind::kPair, 1, top};
      case 3:
        return Combination{PlayKind::kTriple, 1, top};
      case 4:
        return Combination{PlayKind::kBomb, 1, top};
      default:
        return std::nullopt;
    }
  }
  if (most == 3 && distinct == 2) {
    if (cards == 4) return Combination{PlayKind::kTripleWithSingle, 1, top};
    if (cards == 5) return Combination{PlayKind::kTripleWithPair, 1, top};
  }
  if (most == 4) {
    // Two more cards, not the rocket; or two pairs of two other ranks.
    if (cards == 6 && !(counts[kSmallJokerRank] == 1 && counts[kBigJokerRank] == 1)) {
      return Combination{PlayKind::kFourWithTwoSingles, 1, top};
    }
    if (cards == 8 && distinct == 3) {
      bool pairs = true;
      for (CardRank r = kLowestRank; r <= kBigJokerRank; ++r) {
        const int n = counts[static_cast<std::size_t>(r)];
        if (r != top && n != 0 && n != 2) pairs = false;
      }
      if (pairs) return Combination{PlayKind::kFourWithTwoPairs, 1, top};
    }
    return std::nullopt;
  }
  if (most == 1) {
    if (auto low = WholeChain(counts, cards, 1, 5)) {
      return Combination{PlayKind::kStraight, cards, *low};
    }
    return std::nullopt;
  }
  if (most == 2) {
    if (auto low = WholeChain(counts, cards, 2, 3)) {
      return Combination{PlayKind::kPairStraight, cards / 2, *low};
    }
    return std::nullopt;
  }
  // most == 3
  if (auto low = WholeChain(counts, cards, 3, 2)) {
    return Combination{PlayKind::kTripleStraight, cards / 3, *low};
  }
  if (auto low = TripleChainWith(counts, cards, 1)) {
    return Combination{PlayKind::kTripleStraightWithSingles, cards / 4, *low};
  }
  if (auto low = TripleChainWith(counts, cards, 2)) {
    return Combination{PlayKind::kTripleStraightWithPairs, cards / 5, *low};
  }
  return std::nullopt;
}

bool Beats(const Combination& play, const Combination& table) {
  if (table.kind == PlayKind::kRocket) return false;
  if (play.kind == PlayKind::kRocket) return true;
  if (play.kind == PlayKind::kBomb && table.kind != PlayKind::kBomb) return true;
  return play.kind == table.kind && play.length == table.length && play.main > table.main;
}

}  // namespace ddz::guard
