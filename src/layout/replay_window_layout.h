// The replay window's layout: its size and caption, the box of each seat, the transport buttons,
// the follow-playback box and the close button, and where the cursor counts as over them. The
// one table of these numbers: the scene, the hover behaviour, the artwork and the tests all read
// it.
#pragma once

#include <array>

#include "layout/button_place.h"
#include "platform/geometry.h"

namespace ddz::layout::replay_window {

inline constexpr const char* kCaption = "VexoPlayer";
inline constexpr Size kSize{460, 83};
inline constexpr int kTitleHeight = 16;  // the title strip, y 0..15

// The buttons by their press code: play shares its place with pause and shows in it while the
// replay is stopped; a press on the body (a drag) takes kBody.
enum Button : int {
  kReplayFromStart = 1,
  kPause = 2,
  kStepBack = 3,
  kStepForward = 4,
  kFaster = 5,
  kSlower = 6,
  kPlay = 7,
  kClose = 8,
  kBody = 9,
};
inline constexpr int kTransportTop = 54;
constexpr Point TransportCell(int slot) {  // slot 1..6, left to right
  return {263 + 23 * (slot - 1), kTransportTop};
}
constexpr HoverZone TransportZone(int slot) {
  return {TransportCell(slot).x, TransportCell(slot).x + 19, kTransportTop, kTransportTop + 19};
}
inline constexpr std::array<ButtonPlace, 8> kButtons{{
    {kReplayFromStart, TransportCell(1), TransportZone(1)},
    {kPause, TransportCell(2), TransportZone(2)},
    {kStepBack, TransportCell(3), TransportZone(3)},
    {kStepForward, TransportCell(4), TransportZone(4)},
    {kFaster, TransportCell(5), TransportZone(5)},
    {kSlower, TransportCell(6), TransportZone(6)},
    {kPlay, TransportCell(2), TransportZone(2)},
    {kClose, {420, 0}, {420, 453, 0, 12}},
}};
inline constexpr HoverTable kHover{50, {0, 460, 0, 83}, kButtons, kBody};
constexpr Point ButtonCell(Button b) {
  return FindButton(kButtons, b)->face;
}

// The boxes of the seats: 0 the own seat (bottom), 1 the right-hand opponent (top right), 2 the
// left-hand opponent (top left), each named (我, 右, 左) left of its first slot. A box's first
// slot stays put; the others are spread per turn, 16 pixels apart while the box has room, the
// last card's left edge never more than the box's widest spread right of the first's.
inline constexpr int kSlotsPerBox = 20;  // a landlord's 20 cards in one turn
inline constexpr std::array<Point, 3> kBoxStart{{{44, 54}, {272, 23}, {44, 23}}};
inline constexpr std::array<Rect, 3> kBoxes{
    {{6, 50, 257, 79}, {234, 19, 454, 48}, {6, 19, 226, 48}}};
inline constexpr std::array<int, 3> kWidestSpread{192, 163, 163};
constexpr int CardStep(int seat, int cards) {
  const int widest = kWidestSpread[static_cast<std::size_t>(seat)];
  return cards <= 1 || 16 * (cards - 1) <= widest ? 16 : widest / (cards - 1);
}
constexpr Point SlotCell(int seat, int k, int step) {
  const Point start = kBoxStart[static_cast<std::size_t>(seat)];
  return {start.x + (k - 1) * step, start.y};
}

// The title strip, right of the window's name: the turn shown (第 n 手) of how many (共 m 手),
// whether the deal is the live one (实况) or a past one (往局, then its start "MM-DD HH:MM" in
// glyphs), and the replay's speed (每手 n 秒).
inline constexpr int kStatusTop = 2;
inline constexpr Point kTurnCell{92, kStatusTop};
inline constexpr Point kTotalCell{142, kStatusTop};
inline constexpr Point kDealCell{196, kStatusTop};
inline constexpr Size kGlyph{6, 11};  // the record window's figures
inline constexpr int kStartGlyphs = 10;
constexpr Point StartGlyphCell(int k) {  // k 0..9: "MM-DD", a glyph's gap, "HH:MM"
  return {226 + kGlyph.width * k + (k >= 5 ? kGlyph.width : 0), kStatusTop + 1};
}
inline constexpr Point kSpeedCell{302, kStatusTop};

// The follow-playback box: its tick and the words beside it.
inline constexpr Point kMarkCell{402, 61};
inline constexpr Rect kMarkBox{402, 61, 416, 72};
inline constexpr Rect kFollowWords{417, 58, 460, 75};

}  // namespace ddz::layout::replay_window
