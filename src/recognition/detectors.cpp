#include "recognition/detectors.h"

namespace ddz {
namespace {

platform::Bgr ProbeAt(Capture& capture, platform::Point p) {
  return capture.Probe(p.x, p.y);
}

bool ValidSeat(int seat) {
  return seat >= 0 && seat <= 2;
}

}  // namespace

bool CheckPass(Capture& capture, int seat) {
  if (!ValidSeat(seat)) return false;
  const platform::Bgr c = ProbeAt(capture, PassMarkPoint[static_cast<std::size_t>(seat)]);
  return c.g >= 101 && c.b <= 29 && c.r <= 59;
}

bool CheckTurnMark(Capture& capture, int seat) {
  if (!ValidSeat(seat)) return false;
  const platform::Bgr c = ProbeAt(capture, TurnMarkPoint[static_cast<std::size_t>(seat)]);
  return c.b > 20 && c.b < 50 && c.g > 150 && c.g < 210 && c.r > 200;
}

bool CheckLandlordMark(Capture& capture, int seat) {
  if (!ValidSeat(seat)) return false;
  const auto s = static_cast<std::size_t>(seat);
  const platform::Bgr base = ProbeAt(capture, LandlordBasePoint[s]);
  if (!(base.b > 200 && base.g > 200 && base.r > 200)) return false;
  const platform::Bgr hat = ProbeAt(capture, LandlordHatPoint[s]);
  return hat.g > 200 && hat.b < 20 && hat.r > 170;
}

bool CheckGameEnd(Capture& capture) {
  const platform::Bgr p = ProbeAt(capture, GameEndPointP);
  if (!(p.b > 30 && p.b < 100 && p.r > 200)) return false;
  const platform::Bgr q = ProbeAt(capture, GameEndPointQ);
  return q.b > 30 && q.b < 100 && q.g > 200 && q.r > 200;
}

}  // namespace ddz
