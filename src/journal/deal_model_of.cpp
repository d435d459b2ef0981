/*
 * Copies a journal deal's report into a fresh DealModel: seats and phase first, then cards and
 * warnings, then the turn log. Where the report has no landlord or first turn, the model keeps its
 * defaults, save for the seat the turns are counted from.
 */
#include "journal/deal_model_of.h"

#include <algorithm>

namespace ddz::journal {

DealModel DealModelOf(const JournalDeal& deal) {
  const DealReport& report = deal.report;
  DealModel model;
  // The replay counts each turn's seat from the landlord, whose turn is the first.
  if (report.landlord) {
    model.LandlordSeat = *report.landlord;
  } else if (!report.turns.empty()) {
    model.LandlordSeat = report.turns.front().seat;
  }
  if (report.landlord) model.Phase = DealPhase::kLandlordFound;
  if (report.first_turn) model.FirstTurnSeat = *report.first_turn;
  model.KnownCards = {report.face_up, report.base[0], report.base[1], report.base[2]};
  model.CardsLeft = report.cards_left;
  model.Warnings = report.warnings;
  // This count bounds both the loop and LogCount, so neither goes past kTurnLogEntries.
  const std::size_t turns = std::min<std::size_t>(report.turns.size(), kTurnLogEntries);
  for (std::size_t n = 0; n < turns; ++n) {
    const ReportedTurn& turn = report.turns[n];
    TurnEntry& entry = model.TurnLog[n];
    // A play without ranks is logged as a pass too, so no logged entry is left with a count of 0.
    if (turn.pass || turn.ranks.empty()) {
      entry.cards[0] = PassMark;
      entry.count = 1;
      continue;
    }
    const std::size_t cards = std::min<std::size_t>(turn.ranks.size(), TurnEntry::kMaxCards);
    for (std::size_t k = 0; k < cards; ++k) {
      entry.cards[k] = static_cast<std::int16_t>(turn.ranks[k]);
    }
    entry.count = static_cast<std::int16_t>(cards);
  }
  model.LogCount = static_cast<int>(turns);
  return model;
}

}  // namespace ddz::journal
