#include "recognition/detectors.h"

#include <span>

#include "recognition/client_layout.h"

namespace ddz {
namespace {

bool Shows(Capture& capture, platform::Point at, const ColourBounds& colour) {
  return colour.Holds(capture.Probe(at.x, at.y));
}

// Tests the marks in order and stops at the first that does not show.
bool ShowsAll(Capture& capture, std::span<const PixelMark> marks) {
  for (const PixelMark& mark : marks) {
    if (!Shows(capture, mark.at, mark.colour)) return false;
  }
  return true;
}

bool ValidSeat(int seat) {
  return seat >= 0 && seat <= 2;
}

platform::Point AtSeat(const SeatPoints& points, int seat) {
  return points[static_cast<std::size_t>(seat)];
}

}  // namespace

bool CheckNewTable(Capture& capture) {
  return ShowsAll(capture, kNewTablePixels);
}

bool CheckBaseCardsFaceUp(Capture& capture) {
  return Shows(capture, kBaseCardsFaceUpPixel.at, kBaseCardsFaceUpPixel.colour);
}

bool CheckHandsLaidOut(Capture& capture) {
  return Shows(capture, kHandsLaidOutPixel.at, kHandsLaidOutPixel.colour);
}

bool CheckTurnMark(Capture& capture, int seat) {
  return ValidSeat(seat) && Shows(capture, AtSeat(kTurnMarkPoints, seat), kTurnMarkColour);
}

bool CheckLandlordMark(Capture& capture, int seat) {
  return ValidSeat(seat) &&
         Shows(capture, AtSeat(kLandlordBasePoints, seat), kLandlordBaseColour) &&
         Shows(capture, AtSeat(kLandlordHatPoints, seat), kLandlordHatColour);
}

bool CheckPass(Capture& capture, int seat) {
  return ValidSeat(seat) && Shows(capture, AtSeat(kPassMarkPoints, seat), kPassMarkColour);
}

bool CheckGameEnd(Capture& capture) {
  return ShowsAll(capture, kGameEndPixels);
}

bool ShowsNothing(Capture& capture) {
  const auto black = [&capture](platform::Point p) {
    return capture.Probe(p.x, p.y) == platform::Bgr{0, 0, 0};
  };
  for (const PixelMark& mark : kNewTablePixels) {
    if (!black(mark.at)) return false;
  }
  return black({kClientSize.width / 2, 20}) && black({20, kClientSize.height - 20}) &&
         black({kClientSize.width - 20, kClientSize.height / 2});
}

}  // namespace ddz
