// The game start: one phase per tick of tmrStart, from the table's appearance to the own hand.
#include "game/client_layout.h"
#include "game/tracker.h"
#include "recognition/detectors.h"

namespace ddz {

void Tracker::OnStartTick() {
  platform::CaptureBracket bracket(platform_, game_window_);
  const DealModel& m = model_;
  if (!m.TableSeen) {
    TablePhase();
  } else if (!m.TurnMarkSeen) {
    FirstTurnPhase();
  } else if (!m.BaseCardsRead) {
    BaseCardsPhase();
  } else if (!m.LandlordFound) {
    LandlordPhase();
  } else if (!m.HandRead) {
    OwnHandPhase();
  }
}

void Tracker::TablePhase() {
  platform::Bgr c = capture_.Probe(kTablePixel1.x, kTablePixel1.y);
  if (!(c.b > 10 && c.b < 50 && c.g > 60 && c.g < 100 && c.r > 140 && c.r < 180)) return;
  c = capture_.Probe(kTablePixel2.x, kTablePixel2.y);
  if (!(c.r < 50 && c.b > 50)) return;
  c = capture_.Probe(kTablePixel3.x, kTablePixel3.y);
  if (!(c.b > 200 && c.g > 200 && c.r > 200)) return;

  model_.TableSeen = true;
  model_.TurnMarkSeen = false;
  // A failed read has reset the deal; the rest of the phase would act on the cleared state.
  if (!RecogniseCards(kFaceUpOrigin.x, kFaceUpOrigin.y, RecogniseMode::kFaceUp)) return;
  display_.StopTips();
  if (deal_start_observer_) deal_start_observer_(model_);
}

void Tracker::FirstTurnPhase() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (CheckTurnMark(capture_, seat)) {
      model_.TurnMarkSeen = true;
      model_.BaseCardsRead = false;
      display_.ShowFirstTurn(seat);
      return;
    }
  }
}

void Tracker::BaseCardsPhase() {
  if (!(capture_.Probe(kBaseCardsPixel.x, kBaseCardsPixel.y).b > 200)) return;
  if (!RecogniseCards(kBaseCardsOrigin.x, kBaseCardsOrigin.y, RecogniseMode::kBaseCards)) return;
  model_.BaseCardsRead = true;
  model_.LandlordFound = false;
}

void Tracker::LandlordPhase() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!CheckLandlordMark(capture_, seat)) continue;
    DealModel& m = model_;
    m.LandlordSeat = seat;
    m.LandlordFound = true;
    m.HandRead = false;
    m.CardsLeft = {17, 17, 17};
    m.CardsLeft[static_cast<std::size_t>(seat)] = 20;
    display_.ShowSeatCount(1, m.CardsLeft[1]);
    display_.ShowSeatCount(2, m.CardsLeft[2]);
    return;
  }
}

void Tracker::OwnHandPhase() {
  if (!(capture_.Probe(kHandPixel.x, kHandPixel.y).b < 100)) return;
  const platform::Point origin = model_.LandlordSeat == 0 ? kLandlordHandOrigin : kFarmerHandOrigin;
  if (!RecogniseCards(origin.x, origin.y, RecogniseMode::kOwnHand)) return;
  tally_.ArmLights();
  model_.TurnSeat = model_.LandlordSeat;
  tmrStart.enabled = false;
  tmrEmit.enabled = true;
}

}  // namespace ddz
