// The colours the stand-in client paints with. Each mark's colour sits inside the bounds the
// counter tests at its point, and every other colour stays outside all of them, so that no
// probe answers to anything but its own mark.
#pragma once

#include "sim/image.h"

namespace ddzsim::palette {

inline constexpr Colour kLobby = {150, 120, 90};
// Blue byte between 100 and 200 (neither a face-up base card nor the laid-out hands), red byte
// at least 10 (ends a card row).
inline constexpr Colour kFelt = {110, 125, 45};

inline constexpr Colour kCardFace = {255, 255, 255};
inline constexpr Colour kCardBorder = {0, 0, 0};  // the only pure black on the table
inline constexpr Colour kCardLowerBorder = {70, 70, 70};
inline constexpr Colour kCardEdge = {160, 160, 160};
inline constexpr Colour kBlackInk = {30, 30, 30};
inline constexpr Colour kRedInk = {40, 40, 220};
inline constexpr Colour kCardBack = {180, 100, 60};
inline constexpr Colour kCardBackFrame = {120, 50, 30};
inline constexpr Colour kCardBackPattern = {200, 150, 110};

inline constexpr Colour kTurnMark = {35, 180, 235};
inline constexpr Colour kPassMark = {20, 170, 40};
inline constexpr Colour kLandlordBase = {255, 255, 255};
inline constexpr Colour kLandlordHat = {0, 220, 240};

inline constexpr Colour kDealBanner = {30, 80, 160};
inline constexpr Colour kScoreTag = {250, 250, 250};
inline constexpr Colour kPlateBeforeHands = {170, 70, 20};
inline constexpr Colour kPlateWithHands = {80, 40, 20};

inline constexpr Colour kEndTitleBar = {60, 110, 230};
inline constexpr Colour kEndBody = {60, 220, 240};

}  // namespace ddzsim::palette
