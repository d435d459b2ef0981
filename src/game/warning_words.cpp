#include "game/warning_words.h"

#include <algorithm>
#include <span>

#include "guard/deal_guard.h"

namespace ddz {
namespace {

// Why the check failed, said for a player who has not read the rules' fine print.
const char* Reason(guard::Check check) {
  switch (check) {
    case guard::Check::kCombination:
      return "这几张凑不成一种牌型";
    case guard::Check::kBeats:
      return "压不过前一手";
    case guard::Check::kCount:
      return "比这家手里的牌多，或某个点数超过一副牌的张数";
    case guard::Check::kEnd:
      return "结算时出完牌的不是恰好一家";
    case guard::Check::kUnseen:
      return "其间的出牌可能漏记";
  }
  return "";
}

// "，右家出 2 2 2 K 3" for a logged play; the seat alone where the log has no play at that turn
// (a play that dropped the deal).
std::string PlayWords(const DealModel& model, int turn) {
  if (turn < 0) return {};
  std::string words = std::string("，") + guard::SeatWords(model.SeatOfTurn(turn));
  if (turn >= kTurnLogEntries) return words;
  const TurnEntry& entry = model.TurnLog[static_cast<std::size_t>(turn)];
  if (entry.IsEmpty() || entry.IsPass()) return words;
  const auto n = static_cast<std::size_t>(std::min<int>(entry.count, TurnEntry::kMaxCards));
  return words + "出 " + guard::RanksText(std::span<const CardRank>(entry.cards.data(), n));
}

}  // namespace

std::string WarningWords(const DealModel& model, const guard::Warning& warning) {
  std::string where;
  if (warning.turn == guard::Warning::kWholeDeal) {
    where = "整局";
  } else {
    where = "第 " + std::to_string(warning.turn + 1) + " 手";
    if (warning.check == guard::Check::kUnseen) {
      where += "起";
    } else {
      where += PlayWords(model, warning.turn);
    }
  }
  return where + "：" + guard::CheckWords(warning.check) + "（" + Reason(warning.check) + "）";
}

}  // namespace ddz
