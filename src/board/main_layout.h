// The main window's layout: its size, colour and where every image sits, and the scene built
// from it with every image at its place, picture and visibility as the window first shows.
#pragma once

#include "recognition/cards.h"
#include "scene/scene.h"

namespace ddz::board {

inline constexpr scene::Size kMainWindowSize{161, 634};
inline constexpr const char* kMainCaption = "VexoMain";

// Board card of a code: rows of four by rank, threes at the bottom, the jokers in a row of two
// above the twos.
scene::Point CardCellOf(CardCode code);
// The rank light of rank 3..16, vertically centred on its row.
inline scene::Point LightCellOf(int rank) {
  return {135, 131 + 32 * (16 - rank)};
}
// Known-card slot 0 (face-up card) and 1..3 (base cards).
inline scene::Point KnownSlotCellOf(int slot) {
  constexpr int kX[] = {5, 46, 83, 120};
  return {kX[slot], 55};
}
// Count of opponent seat 1 (right) or 2 (left).
inline scene::Point SeatCountCellOf(int seat) {
  return seat == 1 ? scene::Point{117, 30} : scene::Point{31, 30};
}
// Bottom button 1..3, and the close button (5).
inline scene::Point ButtonCellOf(int button) {
  return button == 5 ? scene::Point{114, 0} : scene::Point{10 + 37 * (button - 1), 579};
}
inline constexpr scene::Point kPinkBarCell{5, 106};
// The short first-turn bar under the face-up card: x 5, 17 or 29 for seats 2, 0 and 1.
inline scene::Point FirstTurnBarCellOf(int seat) {
  return {((seat + 1) % 3) * 12 + 5, 106};
}
inline constexpr scene::Point kStarCell{3, 619};
inline constexpr int kTipsLeft = 18;
inline constexpr int kTipsRestTop = 618;
inline constexpr int kTipsRollStartTop = 639;  // below the window's bottom edge

// Names of the main window's images.
inline constexpr const char* kImgRMCard = "imgRMCard";
inline constexpr const char* kImgLight = "imgLight";
inline constexpr const char* kImgRMNum = "imgRMNum";
inline constexpr const char* kImgBase = "imgBase";
inline constexpr const char* kImgTips = "imgTips";
inline constexpr const char* kImgStar = "imgStar";
inline constexpr const char* kImgPinkLong = "imgPinkLong";
inline constexpr const char* kImgPinkShort = "imgPinkShort";
inline constexpr const char* kImgMouseOn = "imgMouseOn";
inline constexpr const char* kImgMouseDown = "imgMouseDown";
inline constexpr int kMainButtons[] = {1, 2, 3, 5};

// The main window's scene as it first shows: all 54 board cards, no lights, no counts, empty
// known-card slots, both first-turn bars, the red star, no tip yet, every button face hidden.
scene::Scene BuildMainScene();

}  // namespace ddz::board
