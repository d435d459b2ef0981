/*
 * Reads face-up cards from left to right through the capture buffer. A plain card takes two
 * captures, index glyph then pip block, and the second replaces the first, so the face must be
 * decided before the pips are copied. The row goes on while a probe one pitch along finds the next
 * card's border colour.
 */
#include "recognition/card_row.h"

#include "recognition/glyph_templates.h"

namespace ddz {

RowResult ReadOneCard(Capture& capture, int x, int y, CardCode& card) {
  const ClientLayout& layout = capture.layout();
  if (!capture.CapturePixels(x, y, layout.glyph_width, layout.glyph_height)) {
    return RowResult::kCoordinateOverflow;
  }
  const int face = ReadFace(capture.pixels(), layout);
  if (face == kJokerFace) {
    card = ReadJoker(capture.pixels(), layout);
    return RowResult::kRead;
  }
  const platform::Point pip = layout.pip_offset;
  if (!FitsCoordinates(x, y, pip.x + 1, pip.y + 1) ||
      !capture.CapturePixels(x + pip.x, y + pip.y, layout.pip_width, layout.pip_height)) {
    return RowResult::kCoordinateOverflow;
  }
  card = MakeCardCode(face, ReadSuit(capture.pixels(), layout).value_or(Suit::kDiamonds));
  return RowResult::kRead;
}

RowResult ReadCardRow(Capture& capture, int x, int y, int pitch, CardList& read,
                      CardCode& last_card) {
  read.Clear();
  for (;;) {
    CardCode card = kNoCard;
    if (const RowResult r = ReadOneCard(capture, x, y, card); r != RowResult::kRead) return r;
    last_card = card;
    // Tested before the store: a 51st card still sets last_card but is not written past the array.
    if (read.count == CardList::kCapacity) return RowResult::kTooManyCards;
    read[read.count++] = card;
    // The next card's dark left border, one pitch on, left of its glyph.
    if (!FitsCoordinates(x, y, pitch + 1)) return RowResult::kCoordinateOverflow;
    const ClientLayout& layout = capture.layout();
    // With pitch 22, a glyph at x = 187 probes 187 + 22 - 4 = 205.
    const platform::Bgr probe = capture.Probe(x + pitch - layout.glyph_right_of_border, y);
    x += pitch;
    if (!layout.next_card_border_colour.Holds(probe)) return RowResult::kRead;
  }
}

}  // namespace ddz
