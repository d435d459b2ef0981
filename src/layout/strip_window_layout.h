// The count strip's layout: its size and caption, the title strip with the dock mark and the
// close button, one column per rank (big joker on the left, threes on the right) with the rank's
// face over the number of its cards still out, and at both ends an opponent's count with the
// landlord's mark. The one table of these numbers: the scene, the hover behaviour, the artwork and
// the tests all read it.
#pragma once

#include <array>

#include "layout/button_place.h"
#include "platform/geometry.h"

namespace ddz::layout::strip_window {

inline constexpr const char* kCaption = "VexoStrip";
inline constexpr Size kSize{464, 60};
inline constexpr int kTitleHeight = 16;  // the title strip, y 0..15

// The close button, and left of it the mark that docks the strip to the game window again (shown
// only while the strip is undocked); a press on the body (a drag) takes kBody.
enum Button : int { kClose = 1, kBody = 2, kDock = 3 };
inline constexpr Point kCloseCell{430, 0};
inline constexpr Point kDockCell{406, 0};
inline constexpr std::array<ButtonPlace, 2> kButtons{{
    {kClose, kCloseCell, {430, 463, 0, 12}},
    {kDock, kDockCell, {406, 425, 0, 12}},
}};
inline constexpr HoverTable kHover{100, {0, 464, 0, 60}, kButtons, kBody};

// The ranks' columns, left to right: big joker, small joker, 2, A, K, ... 3.
inline constexpr int kColumns = 15;
inline constexpr int kFirstColumnLeft = 52;
inline constexpr int kColumnPitch = 24;
inline constexpr int kBodyTop = 19;
inline constexpr int kBodyBottom = 57;
constexpr int RankOfColumn(int column) {
  return 17 - column;
}
constexpr int ColumnOfRank(int rank) {
  return 17 - rank;
}
constexpr Rect ColumnBox(int column) {
  const int left = kFirstColumnLeft + kColumnPitch * column;
  return {left, kBodyTop, left + kColumnPitch, kBodyBottom};
}
// The rank's face, and under it the number of its cards nobody has shown yet.
constexpr Point FaceCell(int column) {
  return {ColumnBox(column).left + 4, kBodyTop + 2};
}
constexpr Point LeftCell(int column) {
  return {ColumnBox(column).left + 4, kBodyTop + 23};
}
// The panel the columns stand in, with its rim.
inline constexpr Rect kColumnsBox{kFirstColumnLeft - 2, kBodyTop - 1,
                                  kFirstColumnLeft + kColumnPitch* kColumns + 2, kBodyBottom + 1};

// An opponent's end: seat 2 (left-hand) at the left end, seat 1 (right-hand) at the right; its
// name (the skin's), the landlord's mark beside it, and the count of its cards under them.
constexpr Rect EndBox(int seat) {
  return seat == 2 ? Rect{4, kBodyTop - 1, 48, kBodyBottom + 1}
                   : Rect{416, kBodyTop - 1, 460, kBodyBottom + 1};
}
constexpr Point SeatNameCell(int seat) {
  return {EndBox(seat).left + 2, kBodyTop + 2};
}
constexpr Point LandlordCell(int seat) {
  return {EndBox(seat).left + 16, kBodyTop + 3};
}
constexpr Point CountCell(int seat) {
  return {EndBox(seat).left + 3, kBodyTop + 21};
}

// How far the docked strip stands from the game window's edge, in window pixels.
inline constexpr int kDockGap = 2;

}  // namespace ddz::layout::strip_window
