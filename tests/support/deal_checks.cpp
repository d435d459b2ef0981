/*
 * Turns a DealModel's turn log and unseen flags into plain vectors for comparison, and reports
 * contradictions in its bookkeeping as text. Codes 1 to 52 run in fours from rank 3 to rank 15; 53
 * and 54 are the jokers, keyed as ranks 16 and 17.
 */
#include "deal_checks.h"

namespace ddz::testing {

std::vector<LoggedTurn> LogOf(const DealModel& model) {
  std::vector<LoggedTurn> log;
  for (int n = 0; n < model.LogCount; ++n) {
    const TurnEntry& e = model.TurnLog[static_cast<std::size_t>(n)];
    log.emplace_back(e.cards.begin(), e.cards.begin() + e.count);
  }
  return log;
}

// A rank missing from the map counts as wholly unseen. Lower codes are kept first: rank 5 with 2
// left gives 9 and 10, the order BrokenInvariants expects.
std::vector<int> UnseenCodes(const std::map<int, int>& unseen_per_rank) {
  std::vector<int> codes;
  for (int rank = 3; rank <= 15; ++rank) {
    const auto it = unseen_per_rank.find(rank);
    const int left = it == unseen_per_rank.end() ? 4 : it->second;
    for (int k = 0; k < left; ++k) codes.push_back((rank - 3) * 4 + 1 + k);
  }
  for (int joker : {53, 54}) {
    const auto it = unseen_per_rank.find(joker == 53 ? 16 : 17);
    if (it == unseen_per_rank.end() || it->second > 0) codes.push_back(joker);
  }
  return codes;
}

std::vector<int> UnseenCodesOf(const DealModel& model) {
  std::vector<int> codes;
  for (int c = 1; c <= 54; ++c) {
    if (model.Unseen[static_cast<std::size_t>(c)]) codes.push_back(c);
  }
  return codes;
}

// Returns an empty string when every check passes; otherwise the findings are joined.
std::string BrokenInvariants(const DealModel& model) {
  std::string broken;
  if (model.LogCount < 0 || model.LogCount > kTurnLogEntries) {
    broken += "LogCount " + std::to_string(model.LogCount) + "; ";
  }
  // Clamping keeps a negative LogCount from becoming an index.
  for (int n = std::max(model.LogCount, 0); n < kTurnLogEntries; ++n) {
    if (!model.TurnLog[static_cast<std::size_t>(n)].IsEmpty()) {
      broken += "entry " + std::to_string(n) + " past the log's end; ";
      break;
    }
  }
  for (int n = 0; n < std::min(model.LogCount, kTurnLogEntries); ++n) {
    const TurnEntry& e = model.TurnLog[static_cast<std::size_t>(n)];
    if (e.count < 1 || e.count > TurnEntry::kMaxCards) {
      broken += "entry " + std::to_string(n) + " count " + std::to_string(e.count) + "; ";
    }
  }
  for (int rank = 3; rank <= 15; ++rank) {
    for (int k = 1; k < 4; ++k) {
      const auto code = static_cast<std::size_t>((rank - 3) * 4 + 1 + k);
      // Within a rank the highest code must go first, so code 10 unseen with 9 struck is reported.
      if (model.Unseen[code] && !model.Unseen[code - 1]) {
        broken += "rank " + std::to_string(rank) + " struck out of order; ";
      }
    }
  }
  if (model.ReadCards.count != 0) broken += "a read left unconsumed; ";
  if (model.TurnSeat < 0 || model.TurnSeat > 2) broken += "TurnSeat out of range; ";
  return broken;
}

}  // namespace ddz::testing
