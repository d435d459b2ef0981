// Where the stand-in client draws each part of the table, in pixels of its client area. The
// counter reads many of these places at fixed points; the tests check the two sides agree.
#pragma once

#include <array>

namespace ddzsim {

// The caption of the stand-in's window: the game client's own.
inline constexpr const char* kWindowCaption = "斗地主1.53";

// Wider than the classic 800 pixels so that a play of 20 cards fits on the right seat's line.
inline constexpr int kClientWidth = 960;
inline constexpr int kClientHeight = 600;

namespace layout {

struct Point {
  int x = 0;
  int y = 0;
};

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// Seats: 0 own seat (bottom), 1 right opponent, 2 left opponent.
using SeatPoints = std::array<Point, 3>;

// --- Cards. Every card position below is the top-left pixel of the card's index glyph. ---
inline constexpr int kCardWidth = 30;
inline constexpr int kGlyphWidth = 11;
inline constexpr int kGlyphHeight = 16;
// The black left border column lies this far left of the glyph.
inline constexpr int kGlyphRightOfBorder = 4;
// The card's top edge lies this far above the glyph; its dark lower border row this far below.
inline constexpr int kCardTopAboveGlyph = 8;
inline constexpr int kLowerBorderBelowGlyph = 109;
// The suit pip art (11 x 9) starts one pixel right of and 19 below the glyph, so that rows 2..6
// of it form the 11 x 5 block 21 pixels below the glyph that names the suit.
inline constexpr Point kPipArtOffset = {1, 19};
inline constexpr int kPipArtWidth = 11;
inline constexpr int kPipArtHeight = 9;

inline constexpr int kCardPitch = 22;
inline constexpr int kBaseCardPitch = 86;

inline constexpr Point kFaceUpGlyph = {368, 214};
inline constexpr Point kBaseCardsGlyph = {287, 177};
// During play the base cards sit in a row at the top, clear of every scan line.
inline constexpr Point kBaseCardsInPlayGlyph = {344, 22};
inline constexpr Point kLandlordHandGlyph = {154, 358};  // 20 cards
inline constexpr Point kFarmerHandGlyph = {187, 358};    // 17 cards

// Each seat's played cards. The first border (glyph x - 4) lies inside the seat's scan range
// (own 240..360 at y 330, right 460..640 at y 214, left 1..140 at y 214), each card spans its
// scan line, and the three rows never overlap, even at 20 cards each.
inline constexpr SeatPoints kPlayGlyph = {{{254, 290}, {474, 160}, {14, 160}}};

// --- Marks and plates. Each is a box around the point the counter samples. ---
inline constexpr SeatPoints kTurnMarkPoint = {{{619, 322}, {655, 227}, {165, 227}}};
inline constexpr SeatPoints kPassMarkPoint = {{{444, 464}, {700, 125}, {110, 125}}};
inline constexpr SeatPoints kLandlordBasePoint = {{{405, 491}, {771, 146}, {31, 146}}};
inline constexpr int kLandlordHatAboveBase = 16;

inline constexpr int kTurnMarkHalf = 7;  // a 15 x 15 square
inline constexpr int kPassMarkHalfWidth = 20;
inline constexpr int kPassMarkHalfHeight = 8;

// Only while a new deal's table is up before play: the deal banner, the centre plate and the
// score tag, one under each of the three points that tell the counter a deal has begun.
inline constexpr Point kTablePixel1 = {360, 98};
inline constexpr Point kTablePixel2 = {400, 184};
inline constexpr Point kTablePixel3 = {400, 322};
inline constexpr Box kDealBanner = {300, 90, 181, 17};
inline constexpr Box kScoreTag = {396, 316, 45, 13};
// Between the second and third base cards: blue until the hands are laid out, then dark.
inline constexpr Box kCentrePlate = {400, 170, 51, 21};
inline constexpr Point kBaseCardsPixel = {284, 174};
inline constexpr Point kHandPixel = {400, 174};

// The opponents' hands as stacks of card backs, one slab per card.
inline constexpr std::array<Box, 3> kHandStack = {{{0, 0, 0, 0}, {900, 20, 50, 4}, {8, 20, 50, 4}}};
inline constexpr int kHandStackStep = 3;

// The end-of-game dialog: a title bar over a body.
inline constexpr Point kEndPointP = {789, 17};
inline constexpr Point kEndPointQ = {549, 89};
inline constexpr Box kEndTitleBar = {480, 8, 341, 21};
inline constexpr Box kEndBody = {480, 29, 341, 82};

}  // namespace layout
}  // namespace ddzsim
