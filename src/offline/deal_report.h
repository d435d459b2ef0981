// What the tracker followed of one deal: the deal as the model held it just before the reset
// that ended it (or when the input ended), with when it began and ended and why.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/deal_model.h"
#include "game/tracker.h"
#include "insight/infer.h"

namespace ddz {

const char* DealEndName(DealEnd end);
// The end a name of DealEndName stands for; nothing for any other text.
std::optional<DealEnd> DealEndNamed(std::string_view name);

struct ReportedTurn {
  int seat = 0;
  bool pass = false;
  std::vector<int> ranks;  // as read, left to right
  // The opponents' figures just after the turn was logged; none where the model gave none, or
  // where they were not recorded.
  std::optional<Insight> insight = std::nullopt;
  friend bool operator==(const ReportedTurn&, const ReportedTurn&) = default;
};

struct DealReport {
  std::int64_t start_ms = 0;
  std::int64_t end_ms = 0;
  DealEnd end = DealEnd::kInputEnd;
  std::optional<int> landlord;    // nothing when the deal ended before the landlord was known
  std::optional<int> first_turn;  // the seat that showed the first turn mark
  CardCode face_up = 0;
  std::array<CardCode, 3> base{};
  std::vector<int> hand;  // the own hand's card codes as read at the start; empty before
  std::vector<ReportedTurn> turns;
  std::array<int, 3> cards_left{};
  std::vector<int> unseen;  // card codes, ascending
  // The failed checks; a warning's turn is its index in `turns` (-1 for the whole deal, or one
  // past the last turn for a play that dropped the deal).
  std::vector<guard::Warning> warnings;
  // The opponents' figures were recorded with the turns.
  bool has_insight = false;
};

// The report of the deal `model` holds (times and end left for the caller).
DealReport ReportOf(const DealModel& model);

}  // namespace ddz
