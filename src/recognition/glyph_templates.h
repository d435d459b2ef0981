// Deciding a card's face from its index glyph and its suit from the pip block beneath it. No
// reference pictures: each template of the client's layout is a few sample points that must read
// dark or light (the blue byte only, so red and black ink both read dark).
#pragma once

#include <optional>

#include "recognition/capture.h"
#include "recognition/cards.h"
#include "recognition/client_layout.h"

namespace ddz {

// Face 3..15 of an index glyph, or kJokerFace. A glyph no template matches reads as 15.
int ReadFace(const Pixels& index_block, const ClientLayout& layout);

// Big or small joker, from the colour of one glyph pixel (`big_joker_ink`).
CardCode ReadJoker(const Pixels& index_block, const ClientLayout& layout);

// Suit of a pip block: the first of its test pixels that is light. Nothing when all are dark.
std::optional<Suit> ReadSuit(const Pixels& pip_block, const ClientLayout& layout);

}  // namespace ddz
