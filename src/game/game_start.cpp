// The game start: one phase per tick of tmrStart, from the table's appearance to the own hand.
// The three reads of cards (face-up card, base cards, own hand) count only once settled.
#include "game/tracker.h"
#include "recognition/client_layout.h"
#include "recognition/detectors.h"

namespace ddz {

void Tracker::StartTick() {
  platform::CaptureBracket bracket(platform_, game_window_);
  // An unreadable picture leaves the phase and the settle count alone, so the start goes on from
  // where it stood.
  if (!PictureReadable()) return;
  const DealModel& m = model_;
  switch (m.Phase) {
    case DealPhase::kNoTable:
      TablePhase();
      break;
    case DealPhase::kTableSeen:
      FirstTurnPhase();
      break;
    case DealPhase::kTurnMarkSeen:
      BaseCardsPhase();
      break;
    case DealPhase::kBaseCardsRead:
      LandlordPhase();
      break;
    case DealPhase::kLandlordFound:
      OwnHandPhase();
      break;
    case DealPhase::kHandRead:
      break;
  }
}

void Tracker::TablePhase() {
  if (!CheckNewTable(capture_)) {
    // Reads from before and after a gap in the table must not add up to one settled read.
    settle_.Restart();
    return;
  }
  Reading face_up;
  const platform::Point glyph = capture_.layout().face_up_glyph;
  if (!SettledStartRead(glyph.x, glyph.y, RecogniseMode::kFaceUp, face_up)) return;

  // Set before the read is applied, so a reset caused by a failed read still reports this phase to
  // its observer before the model returns to kNoTable.
  model_.Phase = DealPhase::kTableSeen;
  // A failed read has reset the deal; the rest of the phase would act on the cleared state.
  if (!ApplyRead(face_up, RecogniseMode::kFaceUp)) return;
  display_.StopTips();
  if (deal_start_observer_) deal_start_observer_(model_);
}

void Tracker::FirstTurnPhase() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (CheckTurnMark(capture_, seat)) {
      model_.Phase = DealPhase::kTurnMarkSeen;
      model_.FirstTurnSeat = seat;
      display_.ShowFirstTurn(seat);
      return;
    }
  }
}

void Tracker::BaseCardsPhase() {
  if (!CheckBaseCardsFaceUp(capture_)) {
    settle_.Restart();
    return;
  }
  Reading base;
  const platform::Point glyph = capture_.layout().base_cards_glyph;
  if (!SettledStartRead(glyph.x, glyph.y, RecogniseMode::kBaseCards, base)) {
    return;
  }
  // On failure the reset has put the phase back to kNoTable; going on would overwrite that with
  // kBaseCardsRead.
  if (!ApplyRead(base, RecogniseMode::kBaseCards)) return;
  model_.Phase = DealPhase::kBaseCardsRead;
}

void Tracker::LandlordPhase() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!CheckLandlordMark(capture_, seat)) continue;
    DealModel& m = model_;
    m.LandlordSeat = seat;
    m.Phase = DealPhase::kLandlordFound;
    // The three base cards go to the landlord: with seat 2 the counts become 17, 17 and 20, 54 in
    // all. The own-hand read later measures its row against CardsLeft[0].
    m.CardsLeft = {17, 17, 17};
    m.CardsLeft[static_cast<std::size_t>(seat)] = 20;
    display_.ShowSeatCount(1, m.CardsLeft[1]);
    display_.ShowSeatCount(2, m.CardsLeft[2]);
    return;
  }
}

void Tracker::OwnHandPhase() {
  if (!CheckHandsLaidOut(capture_)) {
    settle_.Restart();
    return;
  }
  const ClientLayout& layout = capture_.layout();
  // This choice is why the landlord must be found first: a hand of 20 starts at another point than
  // one of 17.
  const platform::Point origin =
      model_.LandlordSeat == 0 ? layout.landlord_hand_glyph : layout.farmer_hand_glyph;
  Reading hand;
  if (!SettledStartRead(origin.x, origin.y, RecogniseMode::kOwnHand, hand)) return;
  if (!ApplyRead(hand, RecogniseMode::kOwnHand)) return;
  tally_.ArmLights();
  model_.Phase = DealPhase::kHandRead;
  // Turn 0 of the log belongs to the landlord (see SeatOfTurn), so the play has to be followed
  // from that seat.
  model_.TurnSeat = model_.LandlordSeat;
  windows_.ShowInsight();
  // The play timer takes over from here; ResetGame switches them back when another deal is to be
  // followed.
  tmrStart.enabled = false;
  tmrEmit.enabled = true;
}

}  // namespace ddz
