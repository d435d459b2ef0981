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
// The check in the player's words, as the windows show it: 不成牌型, 管不上, 张数不对, 结局不对,
// 窗口不可读. The journal and the reports keep CheckName.
const char* CheckWords(Check check);
// The seat a warning's turn was made by, as the windows name it: 我, 右家, 左家 for seats 0, 1, 2.
const char* SeatWords(int seat);
// The check a name of CheckName stands for; nothing for any other text.
std::optional<Check> CheckNamed(std::string_view name);

struct Warning {
  static constexpr int kWholeDeal = -1;
  int turn = kWholeDeal;  // the index in the turn log, or kWholeDeal
  Check check = Check::kCombination;
  std::string detail;  // e.g. "3 4 4 6 7 is no combination"
  friend bool operator==(const Warning&, const Warning&) = default;
};

}  // namespace ddz::guard
