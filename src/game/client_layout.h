// Where the game client draws what the game start and the play loop look for, in pixels of its
// client area. The detectors' own points stand with the detectors.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace ddz {

// The three pixels that show a new deal's table, tested in this order.
inline constexpr platform::Point kTablePixel1 = {360, 98};
inline constexpr platform::Point kTablePixel2 = {400, 184};
inline constexpr platform::Point kTablePixel3 = {400, 322};
// Light once the base cards are turned face up.
inline constexpr platform::Point kBaseCardsPixel = {284, 174};
// Dark once the hands are laid out.
inline constexpr platform::Point kHandPixel = {400, 174};

// First index glyph of each row the game start reads.
inline constexpr platform::Point kFaceUpOrigin = {368, 214};
inline constexpr platform::Point kBaseCardsOrigin = {287, 177};
inline constexpr platform::Point kLandlordHandOrigin = {154, 358};  // own seat holds 20 cards
inline constexpr platform::Point kFarmerHandOrigin = {187, 358};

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

// From the first white pixel right of a card's black border to its glyph: 3 right; from the
// card's dark lower border up to the glyph's top: 109.
inline constexpr int kGlyphRightOfFace = 3;
inline constexpr int kGlyphAboveLowerBorder = 109;

}  // namespace ddz
