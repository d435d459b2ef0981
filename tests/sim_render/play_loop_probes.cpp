#include "play_loop_probes.h"

#include "game/client_layout.h"

namespace ddzsim::testing {
namespace {

using ddz::platform::Bgr;

bool IsBlack(Bgr c) {
  return c.b == 0 && c.g == 0 && c.r == 0;
}
bool IsCardFace(Bgr c) {
  return c.b > 230 && c.g > 230 && c.r > 230;
}
bool IsLowerBorder(Bgr c) {
  return c.b <= 100 && c.g <= 100 && c.r <= 100;
}

}  // namespace

bool TablePixelsMatch(ClientProbe& probe) {
  const Bgr a = probe.Probe(ddz::kTablePixel1);
  const Bgr b = probe.Probe(ddz::kTablePixel2);
  const Bgr c = probe.Probe(ddz::kTablePixel3);
  return a.b > 10 && a.b < 50 && a.g > 60 && a.g < 100 && a.r > 140 && a.r < 180 && b.r < 50 &&
         b.b > 50 && c.b > 200 && c.g > 200 && c.r > 200;
}

bool BaseCardsPixelLight(ClientProbe& probe) {
  return probe.Probe(ddz::kBaseCardsPixel).b > 200;
}

bool HandPixelDark(ClientProbe& probe) {
  return probe.Probe(ddz::kHandPixel).b < 100;
}

SeatScan ScanSeat(ClientProbe& probe, int seat) {
  const ddz::ScanLine& line = ddz::kSeatScanLines[static_cast<std::size_t>(seat)];
  SeatScan scan;
  for (int x = line.first_x; x <= line.last_x; ++x) {
    if (!IsBlack(probe.Probe({x, line.y}))) continue;
    scan.first_black_x = x;
    const int face_x = x + 1;
    if (!IsCardFace(probe.Probe({face_x, line.y}))) return scan;
    const int bottom = probe.picture_height();
    int y = line.y + 1;
    while (y < bottom && !IsLowerBorder(probe.Probe({face_x, y}))) ++y;
    if (y >= bottom) return scan;
    scan.cards = probe.ReadRow({face_x + ddz::kGlyphRightOfFace, y - ddz::kGlyphAboveLowerBorder},
                               ddz::kCardPitch);
    return scan;
  }
  return scan;
}

}  // namespace ddzsim::testing
