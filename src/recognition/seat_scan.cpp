/*
 * Locates a seat's played cards by probing single pixels, first rightwards along the seat's scan
 * line and then down the card's face, filling border_x and then glyph as each stage succeeds.
 */
#include "recognition/seat_scan.h"

namespace ddz {

SeatScan ScanSeatLine(Capture& capture, int seat) {
  SeatScan scan;
  if (seat < 0 || seat > 2) return scan;
  const ClientLayout& layout = capture.layout();
  const ScanLine& line = layout.seat_scan_lines[static_cast<std::size_t>(seat)];
  for (int x = line.first_x; x <= line.last_x; ++x) {
    if (!layout.card_border_colour.Holds(capture.Probe(x, line.y))) continue;
    scan.border_x = x;
    const int face_x = x + 1;
    // Only the first border is tried: without a face beside it the scan ends, border_x set and
    // glyph empty.
    if (!layout.card_face_colour.Holds(capture.Probe(face_x, line.y))) return scan;
    // Down the face to the card's lower border, no further than the picture goes.
    const int bottom = capture.platform().CaptureArea().height;
    int y = line.y + 1;
    while (y < bottom && !layout.lower_border_colour.Holds(capture.Probe(face_x, y))) ++y;
    if (y >= bottom) return scan;
    scan.glyph =
        platform::Point{x + layout.glyph_right_of_border, y - layout.glyph_above_lower_border};
    return scan;
  }
  return scan;
}

}  // namespace ddz
