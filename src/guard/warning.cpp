/*
 * Maps checks and seat numbers to fixed string literals, which callers never free, and maps a
 * check's English name back.
 */
#include "guard/warning.h"

namespace ddz::guard {

const char* CheckName(Check check) {
  switch (check) {
    case Check::kCombination:
      return "combination";
    case Check::kBeats:
      return "beats";
    case Check::kCount:
      return "count";
    case Check::kEnd:
      return "end";
    case Check::kUnseen:
      return "unseen";
  }
  // Reached only by a value outside the enum; having no default lets compilers warn about an
  // unhandled check.
  return "";
}

std::optional<Check> CheckNamed(std::string_view name) {
  // Comparing against CheckName keeps both directions in step, but a new check must join this list
  // or its name finds nothing.
  for (Check check :
       {Check::kCombination, Check::kBeats, Check::kCount, Check::kEnd, Check::kUnseen}) {
    if (name == CheckName(check)) return check;
  }
  return std::nullopt;
}

const char* CheckWords(Check check) {
  switch (check) {
    case Check::kCombination:
      return "不成牌型";
    case Check::kBeats:
      return "管不上";
    case Check::kCount:
      return "张数不对";
    case Check::kEnd:
      return "结局不对";
    case Check::kUnseen:
      return "窗口不可读";
  }
  return "";
}

const char* SeatWords(int seat) {
  switch (seat) {
    case 0:
      return "我";
    case 1:
      return "右家";
    case 2:
      return "左家";
    default:
      return "";
  }
}

}  // namespace ddz::guard
