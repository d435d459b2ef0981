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
  return "";
}

std::optional<Check> CheckNamed(std::string_view name) {
  for (Check check :
       {Check::kCombination, Check::kBeats, Check::kCount, Check::kEnd, Check::kUnseen}) {
    if (name == CheckName(check)) return check;
  }
  return std::nullopt;
}

std::string WarningText(const Warning& warning) {
  const std::string where = warning.turn == Warning::kWholeDeal
                                ? std::string("整局")
                                : "第 " + std::to_string(warning.turn + 1) + " 手";
  return where + "（" + CheckName(warning.check) + "）：" + warning.detail;
}

}  // namespace ddz::guard
