// The play loop: each tick of tmrEmit watches the seat in turn for the end screen, a pass or a
// play, logs what it finds and moves the turn on. A pass or a play counts once it has settled:
// read the same on consecutive ticks over the settle time.
#include "game/tracker.h"
#include "recognition/detectors.h"
#include "recognition/seat_scan.h"

namespace ddz {

void Tracker::EmitTick() {
  platform::CaptureBracket bracket(platform_, game_window_);
  if (!PictureReadable()) return;
  if (CheckGameEnd(capture_)) {
    ResetGame(true, DealEnd::kGameEndScreen);
    return;
  }
  if (watch_ && PlayGrew()) return;
  if (CheckPass(capture_, model_.TurnSeat)) {
    Reading pass;
    pass.kind = Reading::Kind::kPass;
    pass.where = model_.TurnSeat;
    if (!settle_.Settled(pass, PlaySettleReads())) return;
    settle_.Restart();
    watch_.reset();
    if (!tally_.AppendPass()) {  // a full log: the deal cannot be followed further
      ResetGame(true, DealEnd::kReadError);
      return;
    }
    TurnsLogged(model_.LogCount - 1);
    model_.TurnSeat = NextSeat(model_.TurnSeat);
    windows_.Play();
    windows_.ShowInsight();
    return;
  }
  ScanForPlay();
}

void Tracker::ScanForPlay() {
  const SeatScan scan = ScanSeatLine(capture_, model_.TurnSeat);
  if (!scan.glyph) {
    settle_.Restart();
    return;
  }
  const Reading play = ReadRow(scan.glyph->x, scan.glyph->y, RecogniseMode::kPlay, model_.TurnSeat);
  if (!settle_.Settled(play, PlaySettleReads())) return;
  settle_.Restart();
  CountPlay(play, DealModel(model_), guard::DealGuard(guard_));  // copies: the play changes both
}

void Tracker::CountPlay(const Reading& play, const DealModel& before,
                        const guard::DealGuard& guard) {
  watch_.reset();
  if (!ApplyRead(play, RecogniseMode::kPlay)) return;
  AfterPlay();
  // Nothing to watch once the deal has ended; a rocket held is read again anyway.
  if (model_.LogCount > before.LogCount && !model_.RocketHeld) {
    watch_ = PlayWatch{before, guard, play, {}};
  }
}

void Tracker::AfterPlay() {
  if (model_.GameOver) {
    ResetGame(true, DealEnd::kHandEmpty);
    return;
  }
  windows_.ShowDetail();
  windows_.Play();
  windows_.ShowInsight();
  if (!model_.RocketHeld) model_.TurnSeat = NextSeat(model_.TurnSeat);
}

}  // namespace ddz
