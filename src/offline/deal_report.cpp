/*
 * Copies a model's deal into a report that stands on its own once the model is reset, and maps
 * deal ends to names and back.
 */
#include "offline/deal_report.h"

namespace ddz {

const char* DealEndName(DealEnd end) {
  switch (end) {
    case DealEnd::kHandEmpty:
      return "hand_empty";
    case DealEnd::kGameEndScreen:
      return "game_end_screen";
    case DealEnd::kReadError:
      return "read_error";
    case DealEnd::kInputEnd:
      return "input_end";
    case DealEnd::kRestart:
      return "restart";
    case DealEnd::kWindowLost:
      return "window_lost";
  }
  return "";
}

std::optional<DealEnd> DealEndNamed(std::string_view name) {
  // Compares against DealEndName, so each spelling exists once; an end added there must join this
  // list too, or its name gives nothing.
  for (DealEnd end : {DealEnd::kHandEmpty, DealEnd::kGameEndScreen, DealEnd::kReadError,
                      DealEnd::kInputEnd, DealEnd::kRestart, DealEnd::kWindowLost}) {
    if (name == DealEndName(end)) return end;
  }
  return std::nullopt;
}

DealReport ReportOf(const DealModel& m) {
  DealReport r;
  if (m.LandlordFound()) r.landlord = m.LandlordSeat;
  if (m.FirstTurnSeat >= 0) r.first_turn = m.FirstTurnSeat;
  r.face_up = m.KnownCards[0];
  r.hand.assign(m.OwnHand.cards.begin(), m.OwnHand.cards.begin() + m.OwnHand.count);
  r.base = {m.KnownCards[1], m.KnownCards[2], m.KnownCards[3]};
  // Stops at kTurnLogEntries even when LogCount is higher.
  for (int n = 0; n < m.LogCount && n < kTurnLogEntries; ++n) {
    const TurnEntry& e = m.TurnLog[static_cast<std::size_t>(n)];
    ReportedTurn t;
    t.seat = m.SeatOfTurn(n);
    t.pass = e.IsPass();
    // A pass leaves ranks empty; a play copies just its first count entries.
    if (!t.pass) t.ranks.assign(e.cards.begin(), e.cards.begin() + e.count);
    r.turns.push_back(std::move(t));
  }
  r.cards_left = m.CardsLeft;
  r.warnings = m.Warnings;
  // Counting upward keeps unseen ascending: flags at 3 and 17 give {3, 17}.
  for (int c = 1; c <= 54; ++c) {
    if (m.Unseen[static_cast<std::size_t>(c)]) r.unseen.push_back(c);
  }
  return r;
}

}  // namespace ddz
