// The play loop: each tick of tmrEmit watches the seat in turn for the end screen, a pass or a
// play, logs what it finds and moves the turn on. A pass or a play counts once it has settled:
// read the same on consecutive ticks over the settle time.
#include "game/tracker.h"
#include "recognition/detectors.h"
#include "recognition/seat_scan.h"

namespace ddz {

void Tracker::EmitTick() {
  platform::CaptureBracket bracket(platform_, game_window_);
  if (CheckGameEnd(capture_)) {
    ResetGame(true, ResetReason::kGameEndScreen);
    return;
  }
  if (CheckPass(capture_, model_.TurnSeat)) {
    Reading pass;
    pass.kind = Reading::Kind::kPass;
    pass.where = model_.TurnSeat;
    if (!settle_.Settled(pass, PlaySettleReads())) return;
    settle_.Restart();
    if (!tally_.AppendPass()) {  // a full log: the deal cannot be followed further
      ResetGame(true, ResetReason::kReadError);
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
  if (!ApplyRead(play, RecogniseMode::kPlay)) return;
  AfterPlay();
}

void Tracker::AfterPlay() {
  if (model_.GameOver) {
    ResetGame(true, ResetReason::kHandEmpty);
    return;
  }
  windows_.ShowDetail();
  windows_.Play();
  windows_.ShowInsight();
  if (!model_.RocketHeld) model_.TurnSeat = NextSeat(model_.TurnSeat);
}

}  // namespace ddz
