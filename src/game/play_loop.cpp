// The play loop: each tick of tmrEmit watches the seat in turn for the end screen, a pass or a
// play, logs what it finds and moves the turn on.
#include "game/client_layout.h"
#include "game/tracker.h"
#include "recognition/detectors.h"

namespace ddz {
namespace {

bool IsBlack(platform::Bgr c) {
  return c.b == 0 && c.g == 0 && c.r == 0;
}
bool IsCardFace(platform::Bgr c) {
  return c.b > 230 && c.g > 230 && c.r > 230;
}
bool IsLowerBorder(platform::Bgr c) {
  return c.b <= 100 && c.g <= 100 && c.r <= 100;
}

}  // namespace

void Tracker::OnEmitTick() {
  platform::CaptureBracket bracket(platform_, game_window_);
  if (CheckGameEnd(capture_)) {
    ResetGame(true, ResetReason::kGameEndScreen);
    return;
  }
  if (CheckPass(capture_, model_.TurnSeat)) {
    if (!tally_.AppendPass()) {  // a full log: the deal cannot be followed further
      ResetGame(true, ResetReason::kReadError);
      return;
    }
    model_.TurnSeat = NextSeat(model_.TurnSeat);
    if (model_.PlayerOpen && windows_.PlayerFollowsGame()) windows_.Play();
    return;
  }
  ScanForPlay();
}

void Tracker::ScanForPlay() {
  const ScanLine& line = kSeatScanLines[static_cast<std::size_t>(model_.TurnSeat)];
  for (int x = line.first_x; x <= line.last_x; ++x) {
    if (!IsBlack(capture_.Probe(x, line.y))) continue;
    // A card's black left border has its white face right beside it.
    const int face_x = x + 1;
    if (!IsCardFace(capture_.Probe(face_x, line.y))) return;
    // Down the face to the card's dark lower border, no further than the picture goes.
    const int bottom = platform_.CaptureArea().height;
    int y = line.y + 1;
    while (y < bottom && !IsLowerBorder(capture_.Probe(face_x, y))) ++y;
    if (y >= bottom) return;
    if (!RecogniseCards(face_x + kGlyphRightOfFace, y - kGlyphAboveLowerBorder,
                        RecogniseMode::kPlay)) {
      return;
    }
    AfterPlay();
    return;
  }
}

void Tracker::AfterPlay() {
  if (model_.GameOver) {
    ResetGame(true, ResetReason::kHandEmpty);
    return;
  }
  if (model_.DetailOpen) windows_.ShowDetail();
  if (model_.PlayerOpen && windows_.PlayerFollowsGame()) windows_.Play();
  if (!model_.RocketHeld) model_.TurnSeat = NextSeat(model_.TurnSeat);
}

}  // namespace ddz
