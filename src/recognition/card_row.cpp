/*
 * Turns a row of drawn cards into card codes, going from glyph to pip to the next card's border
 * through the one capture buffer.
 */
#include "recognition/card_row.h"

#include "recognition/client_layout.h"
#include "recognition/glyph_templates.h"

namespace ddz {

RowResult ReadOneCard(Capture& capture, int x, int y, CardCode& card) {
  if (!capture.CapturePixels(x, y, kGlyphWidth, kGlyphHeight)) {
    return RowResult::kCoordinateOverflow;
  }
  // The face must be read before the pip capture overwrites the glyph. A joker is settled from the
  // glyph alone.
  const int face = ReadFace(capture.pixels());
  if (face == kJokerFace) {
    card = ReadJoker(capture.pixels());
    return RowResult::kRead;
  }
  if (!FitsCoordinates(x, y, kPipOffset.x + 1, kPipOffset.y + 1) ||
      !capture.CapturePixels(x + kPipOffset.x, y + kPipOffset.y, kPipWidth, kPipHeight)) {
    return RowResult::kCoordinateOverflow;
  }
  // Face 10 with clubs gives (10 - 3) * 4 + 3 = 31.
  card = MakeCardCode(face, ReadSuit(capture.pixels()).value_or(Suit::kDiamonds));
  return RowResult::kRead;
}

RowResult ReadCardRow(Capture& capture, int x, int y, int pitch, CardList& read,
                      CardCode& last_card) {
  read.Clear();
  for (;;) {
    CardCode card = kNoCard;
    if (const RowResult r = ReadOneCard(capture, x, y, card); r != RowResult::kRead) return r;
    last_card = card;
    // Tested after the read, so a 51st card reaches `last_card` but not the list.
    if (read.count == CardList::kCapacity) return RowResult::kTooManyCards;
    read[read.count++] = card;
    // The next card's dark left border, one pitch on, left of its glyph.
    if (!FitsCoordinates(x, y, pitch + 1)) return RowResult::kCoordinateOverflow;
    // With pitch 22, a glyph at x 368 puts the probe at 386 and the next glyph at 390.
    const platform::Bgr probe = capture.Probe(x + pitch - kGlyphRightOfBorder, y);
    x += pitch;
    if (!kNextCardBorderColour.Holds(probe)) return RowResult::kRead;
  }
}

}  // namespace ddz
