// The short display texts of ranks ("10", "J", "大王") and cards ("黑桃3", "大王"): card tooltips,
// deal reports and the faces the artwork draws all spell them from here.
#pragma once

#include <string>

#include "recognition/cards.h"

namespace ddz {

// UTF-8 text of a rank 3..17: the face's own symbol ("2" for 15), or the joker's name. Any other
// value gives an empty text.
std::string RankName(CardRank rank);

// UTF-8 text of a code 1..54: the suit word directly followed by the face, or the joker's name.
// Any other value gives an empty text.
std::string CardName(CardCode code);

}  // namespace ddz
