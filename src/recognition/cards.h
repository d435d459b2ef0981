// The two card encodings every part of the counter shares: a card with its suit (CardCode)
// and a card's rank alone (CardRank), with the conversions between them.
#pragma once

#include <cstdint>

namespace ddz {

// One card of the 54-card deck: 1..52 are (face - 3) * 4 + suit slot, 53 the small joker,
// 54 the big joker. 0 means "no card".
using CardCode = std::int16_t;

// A card's rank without suit, in strength order: 3..15 the faces (15 is the "2"),
// 16 the small joker, 17 the big joker.
using CardRank = std::int16_t;

inline constexpr CardCode kNoCard = 0;
inline constexpr CardCode kSmallJoker = 53;
inline constexpr CardCode kBigJoker = 54;
inline constexpr CardRank kLowestRank = 3;
inline constexpr CardRank kSmallJokerRank = 16;
inline constexpr CardRank kBigJokerRank = 17;

// Recorded in a turn entry in place of a rank when the seat passed. Never a card or a rank.
inline constexpr std::int16_t PassMark = 9455;

// Suit slots in deck order; CardCode mod 4 gives 1, 2, 3, 0 for them.
enum class Suit : std::int16_t { kSpades = 1, kHearts = 2, kClubs = 3, kDiamonds = 4 };

constexpr bool IsCardCode(int code) {
  return code >= 1 && code <= kBigJoker;
}

// Rank of a code 1..54. The big joker is checked first: the general formula would give it 16.
constexpr CardRank CardRankOf(CardCode code) {
  if (code == kBigJoker) return kBigJokerRank;
  return static_cast<CardRank>((code - 1) / 4 + 3);
}

// code mod 4: 1 spades, 2 hearts, 3 clubs, 0 diamonds. Meaningful for 1..52 only.
constexpr int CardSuitOf(CardCode code) {
  return code % 4;
}

// Composes a code from a face 3..15 and a suit slot 1..4.
constexpr CardCode MakeCardCode(int face, int slot) {
  return static_cast<CardCode>((face - 3) * 4 + slot);
}
constexpr CardCode MakeCardCode(int face, Suit suit) {
  return MakeCardCode(face, static_cast<int>(suit));
}

// The highest and lowest code of a plain rank 3..15.
constexpr CardCode HighestCodeOf(CardRank rank) {
  return static_cast<CardCode>(4 * rank - 8);
}
constexpr CardCode LowestCodeOf(CardRank rank) {
  return static_cast<CardCode>(4 * rank - 11);
}

}  // namespace ddz
