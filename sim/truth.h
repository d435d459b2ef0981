// What a correct counter must report for a deal the stand-in played, derived from the deal itself
// with the tally's rules: the own hand and the opponents' plays are struck (each rank from its
// highest card down), the own seat's plays strike nothing, the last play is logged but not struck,
// a rocket is logged with two passes after it, and the log holds 101 turns.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "sim/game.h"

namespace ddzsim {

struct TruthTurn {
  int seat = 0;
  bool pass = false;
  std::vector<Rank> ranks;  // as shown, left to right
};

struct Truth {
  std::string end;  // "hand_empty", or "read_error" when the log overflows
  int landlord = 0;
  Card face_up = 0;
  std::array<Card, 3> base{};
  std::vector<TruthTurn> turns;
  std::array<int, 3> cards_left{};
  std::vector<Card> unseen;  // ascending
};

Truth TruthOf(const GameRecord& game);

// {"deals": [{"end", "landlord", "face_up", "base", "turns", "cards_left", "unseen"}, ...]}
std::string TruthJson(const std::vector<Truth>& deals);

}  // namespace ddzsim
