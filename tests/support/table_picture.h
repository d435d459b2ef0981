// A small painter of what the tracker reads in the game window: the table's marks as single
// pixels, and cards with a black left border, a white face, a dark lower border, an index glyph
// that the face templates read as the card's face and a suit pip the suit tests read.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "recognition/cards.h"
#include "recognition/client_layout.h"

namespace ddz::testing {

using platform::Bgr;
using platform::Picture;
using platform::Point;

// A table colour that none of the detectors answers to and that ends every card row.
inline constexpr Bgr kTableColour{120, 100, 40};
inline constexpr Bgr kBlackInk{20, 20, 20};
inline constexpr Bgr kRedInk{0, 0, 210};
inline constexpr Bgr kLowerBorder{60, 60, 60};

inline constexpr int kCardWidth = 30;
// A card's top edge lies this far above its glyph. Its border, lower border, glyph and pip lie
// where recognition/client_layout.h says.
inline constexpr int kCardTopAboveGlyph = 5;

// Dark/light choice for the ten template points a..j ('D' or 'L') of each face 3..15, and of
// the joker (index 16), chosen so that the face's own template is the first to hold.
std::string GlyphInkOf(int face);

// Paints the 11 x 16 glyph whose ten sample points follow `ink` (a..j); every other pixel white.
void PaintGlyph(Picture& picture, Point origin, const std::string& ink, Bgr colour);
// Paints the pip block under a glyph at `origin` so that the suit tests read `slot` (1..4);
// slot 0 leaves every test pixel dark (an undecided suit).
void PaintPip(Picture& picture, Point origin, int slot, Bgr colour);

class TablePicture {
 public:
  // The game client's whole client area by default.
  explicit TablePicture(int width = kClient153.client_size.width,
                        int height = kClient153.client_size.height, Bgr background = kTableColour);

  Picture& picture() { return picture_; }
  const Picture& picture() const { return picture_; }
  TablePicture& Dot(Point p, Bgr colour);

  // One card whose glyph's top-left pixel is at `glyph`; later cards cover earlier ones.
  TablePicture& Card(Point glyph, CardCode code);
  // Cards left to right at `pitch`, the first glyph at `glyph`.
  TablePicture& Row(Point glyph, std::span<const CardCode> codes, int pitch);

  // The marks of a deal's start.
  TablePicture& Table();  // the three table pixels
  TablePicture& TurnMark(int seat);
  TablePicture& FaceUp(CardCode code);
  TablePicture& BaseCards(std::span<const CardCode> codes);  // turned face up
  TablePicture& LandlordMark(int seat);
  TablePicture& OwnHand(std::span<const CardCode> codes, bool own_seat_is_landlord);

  // What the play loop reads.
  TablePicture& PassMark(int seat);
  TablePicture& Play(int seat, std::span<const CardCode> codes);
  TablePicture& GameEnd();

  // Where Play puts a seat's first glyph: its border lies inside the seat's scan line.
  static Point PlayGlyph(int seat);

 private:
  Picture picture_;
};

}  // namespace ddz::testing
