// A check of the deal that failed: which turn, which check, and what was read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ddz::guard {

enum class Check : int {
  kCombination,  // a play that is no combination of the game
  kBeats,        // a play that does not beat the play it follows
  kCount,        // more of a rank than the deck has, or more cards than a seat holds
  kEnd,          // the end screen with no seat, or several, out of cards
  kUnseen,       // turns may have gone by while the game window could not be read
};

// "combination", "beats", "count", "end", "unseen".
const char* CheckName(Check check);
// The check a name of CheckName stands for; nothing for any other text.
std::optional<Check> CheckNamed(std::string_view name);

struct Warning {
  static constexpr int kWholeDeal = -1;
  int turn = kWholeDeal;  // the index in the turn log, or kWholeDeal
  Check check = Check::kCombination;
  std::string detail;  // e.g. "3 4 4 6 7 is no combination"
  friend bool operator==(const Warning&, const Warning&) = default;
};

// The warning as the windows' tooltips say it: the turn counted from 1 (第 n 手) or the whole deal
// (整局), the check's name, and what was read.
std::string WarningText(const Warning& warning);

}  // namespace ddz::guard
