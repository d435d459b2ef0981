// The insight window's layout: its size and caption, the two opponents' columns side by side (the
// left-hand opponent's on the left, as on the main window), the box of the deal's warnings below
// them, the close button, and where the cursor counts as over it. The one table of these numbers:
// the scene, the hover behaviour, the artwork and the tests all read it.
#pragma once

#include <array>

#include "layout/button_place.h"
#include "platform/geometry.h"

namespace ddz::layout::insight_window {

inline constexpr const char* kCaption = "VexoInsight";
inline constexpr Size kSize{320, 238};
inline constexpr int kTitleHeight = 16;  // the title strip, y 0..15

// The close button, and left of it on the title strip the button that opens and closes the
// record window; a press on the body (a drag) takes kBody.
enum Button : int { kClose = 1, kBody = 2, kRecord = 3 };
inline constexpr Point kCloseCell{280, 0};
inline constexpr Point kRecordCell{256, 0};
inline constexpr std::array<ButtonPlace, 2> kButtons{{
    {kClose, kCloseCell, {280, 313, 0, 12}},
    {kRecord, kRecordCell, {256, 275, 0, 12}},
}};
inline constexpr HoverTable kHover{100, {0, 320, 0, 238}, kButtons, kBody};

// An opponent's column: seat 2 (left-hand) on the left, seat 1 (right-hand) on the right.
constexpr Rect ColumnBox(int seat) {
  return seat == 2 ? Rect{6, 20, 157, 158} : Rect{163, 20, 314, 158};
}
constexpr int ColumnLeft(int seat) {
  return ColumnBox(seat).left;
}
// Where a column's pictures start, right of the row names the skin writes.
inline constexpr int kRowNameWidth = 32;
constexpr int ColumnContentLeft(int seat) {
  return ColumnLeft(seat) + kRowNameWidth;
}

// The head row: the landlord mark, and the count of cards in hand ("张" after it).
inline constexpr int kHeadTop = 24;
constexpr Point LandlordMarkCell(int seat) {
  return {ColumnLeft(seat) + 22, kHeadTop + 1};
}
constexpr Point CountCell(int seat) {
  return {ColumnLeft(seat) + 112, kHeadTop};
}

// The cards known to be in the hand: up to four small faces (three base cards, the face-up card).
inline constexpr int kKnownTop = 44;
inline constexpr int kKnownSlots = 4;
inline constexpr int kSmallFacePitch = 17;
constexpr Point KnownCell(int seat, int k) {
  return {ColumnContentLeft(seat) + kSmallFacePitch * k, kKnownTop};
}

// The likeliest bombs and the rocket, most likely first: a rank's small face (the rocket's two
// jokers, wider) with its chance right of it, two to a row, two rows; each chance has the room of
// "100%" before the next face.
inline constexpr int kChanceTop = 68;
inline constexpr int kChanceSlots = 4;
inline constexpr int kChancesPerRow = 2;
inline constexpr int kChancePitchX = 60;
inline constexpr int kChancePitchY = 22;
inline constexpr int kChanceFaceWidth = 28;  // the rocket's; a bomb's face is narrower
constexpr Point ChanceFaceCell(int seat, int k) {
  return {ColumnContentLeft(seat) + kChancePitchX * (k % kChancesPerRow),
          kChanceTop + kChancePitchY * (k / kChancesPerRow)};
}
constexpr Point ChancePercentCell(int seat, int k) {
  const Point face = ChanceFaceCell(seat, k);
  return {face.x + kChanceFaceWidth + 2, face.y + 4};
}
// The row names' band over the chances, which carries the list of every chance as its tooltip.
constexpr Rect ChanceNameBand(int seat) {
  return {ColumnLeft(seat), kChanceTop, ColumnContentLeft(seat), kChanceTop + 2 * kChancePitchY};
}

// The chance of at least one bomb or the rocket: a bar and its figure.
inline constexpr int kAnyBombTop = 114;
constexpr Point AnyBombBarCell(int seat) {
  return {ColumnContentLeft(seat), kAnyBombTop + 3};
}
constexpr Point AnyBombPercentCell(int seat) {
  return {ColumnContentLeft(seat) + 82, kAnyBombTop + 1};
}

// The highest single, pair and triple the hand may hold: a word the skin writes, then a small
// face (or a dash where it can hold none).
inline constexpr int kTopTop = 134;
inline constexpr int kTopPitch = 39;
constexpr Point TopWordCell(int seat, int kind) {  // kind 0 single, 1 pair, 2 triple
  return {ColumnContentLeft(seat) + kTopPitch * kind, kTopTop};
}
constexpr Point TopFaceCell(int seat, int kind) {
  const Point word = TopWordCell(seat, kind);
  return {word.x + 14, word.y};
}

// The deal's warnings: one row each, a mark, the turn, the seat that made it, the check; the last
// row says how many more there are when they do not all fit.
inline constexpr Rect kWarningBox{6, 163, 314, 233};
inline constexpr int kWarningRows = 4;
inline constexpr int kWarningTop = 167;
inline constexpr int kWarningPitch = 16;
inline constexpr int kWarningMarkLeft = 70;
constexpr Point WarningMarkCell(int row) {
  return {kWarningMarkLeft, kWarningTop + kWarningPitch * row};
}
constexpr Point WarningTurnCell(int row) {
  return {kWarningMarkLeft + 16, kWarningTop + kWarningPitch * row};
}
constexpr Point WarningSeatCell(int row) {
  return {kWarningMarkLeft + 66, kWarningTop + kWarningPitch * row};
}
constexpr Point WarningCheckCell(int row) {
  return {kWarningMarkLeft + 96, kWarningTop + kWarningPitch * row};
}

}  // namespace ddz::layout::insight_window
