// The artwork of a card's corner: an 11 x 16 index glyph for each face and an 11 x 9 suit pip
// for each suit, drawn as text ('#' ink, '.' face). Red suits and the big joker are inked red,
// the rest black.
#pragma once

#include <array>
#include <string_view>

#include "sim/cards.h"
#include "sim/table_layout.h"

namespace ddzsim {

using GlyphArt = std::array<std::string_view, layout::kGlyphHeight>;
using PipArt = std::array<std::string_view, layout::kPipArtHeight>;

inline constexpr Rank kJokerGlyphFace = kSmallJokerRank;  // both jokers share one glyph

// Glyph of a face 3..15, or of kJokerGlyphFace for either joker.
const GlyphArt& FaceGlyph(Rank face);
// Pip of a suit slot 1..4 (spades, hearts, clubs, diamonds).
const PipArt& SuitPip(int slot);

constexpr int SuitSlotOf(Card card) {
  return (card - 1) % 4 + 1;
}
constexpr bool IsJoker(Card card) {
  return card == kSmallJoker || card == kBigJoker;
}
constexpr bool IsRedCard(Card card) {
  if (IsJoker(card)) return card == kBigJoker;
  const int slot = SuitSlotOf(card);
  return slot == 2 || slot == 4;
}

}  // namespace ddzsim
