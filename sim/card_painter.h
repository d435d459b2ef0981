// Painting single cards and rows of cards. A face-up card has a pure black left border column,
// a white face, its index glyph 4 pixels right of the border and a dark lower border row 109
// pixels below the glyph's top; later cards of a row cover the earlier ones.
#pragma once

#include <span>

#include "sim/cards.h"
#include "sim/image.h"
#include "sim/table_layout.h"

namespace ddzsim {

// `glyph` is the top-left pixel of the card's index glyph.
void PaintCardFace(Image& image, layout::Point glyph, Card card);
void PaintCardBack(Image& image, layout::Point glyph);
// Left to right, `pitch` apart, the first glyph at `first_glyph`.
void PaintCardRow(Image& image, layout::Point first_glyph, std::span<const Card> cards, int pitch);

// The card's whole outline, lower border included.
layout::Box CardBox(layout::Point glyph);

}  // namespace ddzsim
