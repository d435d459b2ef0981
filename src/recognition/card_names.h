// The short display text of a card ("黑桃3", "大王"), used as the tooltip of a known card.
#pragma once

#include <string>

#include "recognition/cards.h"

namespace ddz {

// UTF-8 text of a code 1..54: the suit word directly followed by the face, or the joker's name.
// Any other value gives an empty text.
std::string CardName(CardCode code);

}  // namespace ddz
