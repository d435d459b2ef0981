// Cards written the way a player reads them, for the tables of the insight tests: "3s Th Ad SJ BJ"
// (face 3-9, T, J, Q, K, A, 2; suit s, h, c, d; SJ and BJ the jokers).
#pragma once

#include <string_view>
#include <vector>

#include "recognition/cards.h"

namespace ddz::testing {

std::vector<CardCode> Cards(std::string_view text);

}  // namespace ddz::testing
