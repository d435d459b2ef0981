/*
 * Draws cards onto an Image from one anchor, the top-left pixel of the index glyph. CardBox turns
 * the anchor into the card's outline, and the face and back painters fill it in layers, later
 * fills covering earlier ones. Pixels go through SetPixel and FillRect, which clip, so a card may
 * hang over the image's edge.
 */
#include "sim/card_painter.h"

#include "sim/card_art.h"
#include "sim/table_palette.h"

namespace ddzsim {
namespace {

template <typename Art>
void PaintArt(Image& image, int x, int y, const Art& art, Colour ink) {
  for (std::size_t row = 0; row < art.size(); ++row) {
    for (std::size_t col = 0; col < art[row].size(); ++col) {
      if (art[row][col] == '#') {
        SetPixel(image, x + static_cast<int>(col), y + static_cast<int>(row), ink);
      }
    }
  }
}

}  // namespace

layout::Box CardBox(layout::Point glyph) {
  // The extra 1 takes in the lower border row itself, as the box's last row.
  return {glyph.x - layout::kGlyphRightOfBorder, glyph.y - layout::kCardTopAboveGlyph,
          layout::kCardWidth, layout::kCardTopAboveGlyph + layout::kLowerBorderBelowGlyph + 1};
}

void PaintCardFace(Image& image, layout::Point glyph, Card card) {
  const layout::Box box = CardBox(glyph);
  const int lower_border_y = glyph.y + layout::kLowerBorderBelowGlyph;
  FillRect(image, box.x, box.y, box.width, box.height, palette::kCardFace);
  FillRect(image, box.x, box.y, box.width, 1, palette::kCardEdge);
  FillRect(image, box.x + box.width - 1, box.y, 1, box.height, palette::kCardEdge);
  // Drawn after the top edge, so the border colour owns the top-left corner.
  FillRect(image, box.x, box.y, 1, lower_border_y - box.y, palette::kCardBorder);
  FillRect(image, box.x, lower_border_y, box.width, 1, palette::kCardLowerBorder);

  const Colour ink = IsRedCard(card) ? palette::kRedInk : palette::kBlackInk;
  // Jokers return before the pip, because the slot arithmetic would still give them one: 53 maps
  // to slot 1, 54 to slot 2.
  if (IsJoker(card)) {
    PaintArt(image, glyph.x, glyph.y, FaceGlyph(kJokerGlyphFace), ink);
    return;
  }
  PaintArt(image, glyph.x, glyph.y, FaceGlyph(RankOf(card)), ink);
  PaintArt(image, glyph.x + layout::kPipArtOffset.x, glyph.y + layout::kPipArtOffset.y,
           SuitPip(SuitSlotOf(card)), ink);
}

void PaintCardBack(Image& image, layout::Point glyph) {
  const layout::Box box = CardBox(glyph);
  FillRect(image, box.x, box.y, box.width, box.height, palette::kCardBackFrame);
  FillRect(image, box.x + 2, box.y + 2, box.width - 4, box.height - 4, palette::kCardBack);
  // A diagonal lattice inside the frame.
  for (int y = box.y + 2; y < box.y + box.height - 2; ++y) {
    for (int x = box.x + 2; x < box.x + box.width - 2; ++x) {
      // Image coordinates, not card ones, so the lattice runs on unbroken between neighbouring
      // backs; 600 is a multiple of 6 and shifts no line.
      if ((x + y) % 6 == 0 || (x - y + 600) % 6 == 0)
        SetPixel(image, x, y, palette::kCardBackPattern);
    }
  }
}

void PaintCardRow(Image& image, layout::Point first_glyph, std::span<const Card> cards, int pitch) {
  layout::Point glyph = first_glyph;
  for (Card card : cards) {
    PaintCardFace(image, glyph, card);
    glyph.x += pitch;
  }
}

}  // namespace ddzsim
