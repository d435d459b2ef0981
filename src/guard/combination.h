// What a play is under the rules of the game: its kind, the length of its chain and its main
// rank, which together decide what beats it. A play is a multiset of ranks; the order the cards
// were read in does not matter.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "recognition/cards.h"

namespace ddz::guard {

enum class PlayKind : std::uint8_t {
  kSingle,
  kPair,
  kTriple,
  kTripleWithSingle,
  kTripleWithPair,
  kStraight,                   // 5 to 12 singles in a row, 3 to A
  kPairStraight,               // 3 or more pairs in a row
  kTripleStraight,             // 2 or more triples in a row
  kTripleStraightWithSingles,  // and one single per triple
  kTripleStraightWithPairs,    // and one pair per triple
  kFourWithTwoSingles,
  kFourWithTwoPairs,
  kBomb,
  kRocket,
};

struct Combination {
  PlayKind kind = PlayKind::kSingle;
  int length = 1;     // ranks in the chain: 1 for plays that are no chain
  CardRank main = 0;  // the lowest rank of the chain, or of the single, pair, triple or four
  friend bool operator==(const Combination&, const Combination&) = default;
};

// The combination the ranks make, or nothing when they make none (or hold a rank that is no
// card, or more of a rank than the deck has).
std::optional<Combination> Classify(std::span<const CardRank> ranks);

// Whether `play` may follow `table` in a round.
bool Beats(const Combination& play, const Combination& table);

}  // namespace ddz::guard
