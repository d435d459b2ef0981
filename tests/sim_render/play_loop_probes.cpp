/*
 * Runs the counter's own seat scan and, only when that yields a glyph corner, reads a row from
 * there.
 */
#include "play_loop_probes.h"

#include "recognition/client_layout.h"
#include "recognition/seat_scan.h"

namespace ddzsim::testing {

SeatScan ScanSeat(ClientProbe& probe, int seat) {
  const ddz::SeatScan found = ddz::ScanSeatLine(probe.capture(), seat);
  SeatScan scan;
  scan.first_black_x = found.border_x;
  if (found.glyph) scan.cards = probe.ReadRow(*found.glyph, ddz::kClient153.card_pitch);
  return scan;
}

}  // namespace ddzsim::testing
