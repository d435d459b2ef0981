/*
 * Answers yes-or-no questions about the table by probing single pixels and comparing their
 * colours. The probes of one question run in order and stop at the first that settles it, so a
 * miss costs few reads. Each probe is a capture of its own and replaces the block in the buffer,
 * so glyph or pip pixels must be used before a detector is called.
 */
#include "recognition/detectors.h"

#include <span>

namespace ddz {
namespace {

bool Shows(Capture& capture, platform::Point at, const ColourBounds& colour) {
  return colour.Holds(capture.Probe(at.x, at.y));
}

// Tests the marks in order and stops at the first that does not show.
bool Shows(Capture& capture, const PixelMark& mark) {
  return Shows(capture, mark.at, mark.colour);
}

bool ShowsAll(Capture& capture, std::span<const PixelMark> marks) {
  for (const PixelMark& mark : marks) {
    if (!Shows(capture, mark)) return false;
  }
  return true;
}

bool ValidSeat(int seat) {
  return seat >= 0 && seat <= 2;
}

// Indexes without a check, so callers test ValidSeat first; seat 3 would read past the three
// points.
platform::Point AtSeat(const SeatPoints& points, int seat) {
  return points[static_cast<std::size_t>(seat)];
}

}  // namespace

bool CheckNewTable(Capture& capture) {
  return ShowsAll(capture, capture.layout().new_table_pixels);
}

bool CheckBaseCardsFaceUp(Capture& capture) {
  return Shows(capture, capture.layout().base_cards_face_up_pixel);
}

bool CheckHandsLaidOut(Capture& capture) {
  return Shows(capture, capture.layout().hands_laid_out_pixel);
}

bool CheckTurnMark(Capture& capture, int seat) {
  return ValidSeat(seat) && Shows(capture, AtSeat(capture.layout().turn_mark_points, seat),
                                  capture.layout().turn_mark_colour);
}

bool CheckLandlordMark(Capture& capture, int seat) {
  const ClientLayout& layout = capture.layout();
  // For seat 0 the base is probed at (405, 491) and the hat 16 pixels higher, at (405, 475); both
  // must show.
  return ValidSeat(seat) &&
         Shows(capture, AtSeat(layout.landlord_base_points, seat), layout.landlord_base_colour) &&
         Shows(capture, AtSeat(layout.landlord_hat_points, seat), layout.landlord_hat_colour);
}

bool CheckPass(Capture& capture, int seat) {
  return ValidSeat(seat) && Shows(capture, AtSeat(capture.layout().pass_mark_points, seat),
                                  capture.layout().pass_mark_colour);
}

bool CheckGameEnd(Capture& capture) {
  return ShowsAll(capture, capture.layout().game_end_pixels);
}

bool ShowsNothing(Capture& capture) {
  const auto black = [&capture](platform::Point p) {
    return capture.Probe(p.x, p.y) == platform::Bgr{0, 0, 0};
  };
  for (const PixelMark& mark : capture.layout().new_table_pixels) {
    if (!black(mark.at)) return false;
  }
  const platform::Size client = capture.layout().client_size;
  // In a 960 x 600 client these are (480, 20), (20, 580) and (940, 300).
  return black({client.width / 2, 20}) && black({20, client.height - 20}) &&
         black({client.width - 20, client.height / 2});
}

}  // namespace ddz
