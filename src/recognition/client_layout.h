// What the counter knows of the game client's window: its caption, and where and in which colours
// it draws what the counter reads, in pixels of its client area. Every part of the counter that
// looks at the client takes these facts from here; only the glyph templates' sample points stand
// with the templates (recognition/glyph_templates.h).
#pragma once

#include <array>

#include "recognition/colour_bounds.h"

namespace ddz {

// The caption of the game client's top-level window, matched exactly.
inline constexpr const char* kGameCaption = "斗地主1.53";
// The size of the client's client area, which it never changes: a window of the caption with
// another is some other program's (a folder, a chat window named after the game).
inline constexpr platform::Size kClientSize = {960, 600};

// One point per seat: 0 own seat, 1 right opponent, 2 left opponent.
using SeatPoints = std::array<platform::Point, 3>;

// Lighter than 200 in every byte.
inline constexpr ColourBounds kLightColour = {.b = {201, 255}, .g = {201, 255}, .r = {201, 255}};

// --- The start of a deal ---

// The three pixels that show a new deal's table, tested in this order.
inline constexpr std::array<PixelMark, 3> kNewTablePixels = {{
    {{360, 98}, {.b = {11, 49}, .g = {61, 99}, .r = {141, 179}}},
    {{400, 184}, {.b = {51, 255}, .g = kAnyByte, .r = {0, 49}}},
    {{400, 322}, kLightColour},
}};
// Light once the base cards are turned face up.
inline constexpr PixelMark kBaseCardsFaceUpPixel = {
    {284, 174}, {.b = {201, 255}, .g = kAnyByte, .r = kAnyByte}};
// Dark once the hands are laid out.
inline constexpr PixelMark kHandsLaidOutPixel = {{400, 174},
                                                 {.b = {0, 99}, .g = kAnyByte, .r = kAnyByte}};

// The orange mark of the seat that moves first.
inline constexpr SeatPoints kTurnMarkPoints = {{{619, 322}, {655, 227}, {165, 227}}};
inline constexpr ColourBounds kTurnMarkColour = {.b = {21, 49}, .g = {151, 209}, .r = {201, 255}};

// The landlord mark: a white base with a yellow hat straight above it.
inline constexpr SeatPoints kLandlordBasePoints = {{{405, 491}, {771, 146}, {31, 146}}};
inline constexpr int kLandlordHatAboveBase = 16;
inline constexpr SeatPoints kLandlordHatPoints = [] {
  SeatPoints hat = kLandlordBasePoints;
  for (platform::Point& p : hat) p.y -= kLandlordHatAboveBase;
  return hat;
}();
inline constexpr ColourBounds kLandlordBaseColour = kLightColour;
inline constexpr ColourBounds kLandlordHatColour = {.b = {0, 19}, .g = {201, 255}, .r = {171, 255}};

// The first index glyph of each row the game start reads (its top-left pixel).
inline constexpr platform::Point kFaceUpGlyph = {368, 214};
inline constexpr platform::Point kBaseCardsGlyph = {287, 177};
inline constexpr platform::Point kLandlordHandGlyph = {154, 358};  // own seat holds 20 cards
inline constexpr platform::Point kFarmerHandGlyph = {187, 358};    // own seat holds 17 cards

// --- Play ---

// The green mark of a seat that passed.
inline constexpr SeatPoints kPassMarkPoints = {{{444, 464}, {700, 125}, {110, 125}}};
inline constexpr ColourBounds kPassMarkColour = {.b = {0, 29}, .g = {101, 255}, .r = {0, 59}};

// The end-of-game screen: both pixels, tested in this order.
inline constexpr std::array<PixelMark, 2> kGameEndPixels = {{
    {{789, 17}, {.b = {31, 99}, .g = kAnyByte, .r = {201, 255}}},
    {{549, 89}, {.b = {31, 99}, .g = {201, 255}, .r = {201, 255}}},
}};

// The line along which each seat's latest play shows, first and last x inclusive.
struct ScanLine {
  int first_x;
  int last_x;
  int y;
};
inline constexpr std::array<ScanLine, 3> kSeatScanLines = {{
    {240, 360, 330},  // own seat
    {460, 640, 214},  // right opponent
    {1, 140, 214},    // left opponent
}};

// --- Cards ---

inline constexpr int kCardPitch = 22;      // played cards, the face-up card and the own hand
inline constexpr int kBaseCardPitch = 86;  // the three base cards at the start

// A card's black left border column lies this far left of its index glyph; its white face starts
// one pixel right of the border.
inline constexpr int kGlyphRightOfBorder = 4;
// From the card's dark lower border row up to the glyph's top.
inline constexpr int kGlyphAboveLowerBorder = 109;

// The left border is pure black, the face white, the lower border dark.
inline constexpr ColourBounds kCardBorderColour = {.b = {0, 0}, .g = {0, 0}, .r = {0, 0}};
inline constexpr ColourBounds kCardFaceColour = {.b = {231, 255}, .g = {231, 255}, .r = {231, 255}};
inline constexpr ColourBounds kLowerBorderColour = {.b = {0, 100}, .g = {0, 100}, .r = {0, 100}};
// What a row reader takes for the next card's border one pitch on: anything else ends the row.
inline constexpr ColourBounds kNextCardBorderColour = {.b = kAnyByte, .g = kAnyByte, .r = {0, 9}};

// The index glyph, and the suit's pip block one pixel right of and 21 below the glyph's corner.
inline constexpr int kGlyphWidth = 11;
inline constexpr int kGlyphHeight = 16;
inline constexpr platform::Point kPipOffset = {1, 21};
inline constexpr int kPipWidth = kGlyphWidth;
inline constexpr int kPipHeight = 5;

// Glyph and pip ink: a blue byte in this range reads dark, so red and black ink both do.
inline constexpr ByteRange kDarkInk = {0, 149};
// The big joker's glyph is red at this pixel of the glyph; the small joker's is not.
inline constexpr PixelMark kBigJokerInk = {{4, 11},
                                           {.b = kAnyByte, .g = kAnyByte, .r = {201, 255}}};

}  // namespace ddz
