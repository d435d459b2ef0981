/*
 * Builds the main window's first scene from fixed pixel positions. Images are added back to front,
 * so a later one covers an earlier one where they overlap.
 */
#include "board/main_layout.h"

#include <string>

namespace ddz::board {

using scene::Art;
using scene::PictureId;

// Jokers have their own row and return early. For the rest, the code gives the column and the rank
// gives the row: the third column of rank 5 is at x 79, y 476.
scene::Point CardCellOf(CardCode code) {
  if (code == kSmallJoker) return {34, 124};
  if (code == kBigJoker) return {94, 124};
  const int rank = CardRankOf(code);
  return {19 + 30 * ((code - 1) % 4), 540 - 32 * (rank - 3)};
}

scene::Scene BuildMainScene() {
  scene::Scene s(kMainWindowSize, {Art::kMainSkin, 0});
  // Back to front.
  for (CardCode code = 1; code <= kBigJoker; ++code) {
    s.Add(kImgRMCard, code, CardCellOf(code), {Art::kRankFace, CardRankOf(code)}, true);
  }
  for (const int seat : {2, 1}) s.Add(kImgRMNum, seat, SeatCountCellOf(seat), {}, true, {20, 15});
  for (int rank = 3; rank <= 16; ++rank) {
    s.Add(kImgLight, rank, LightCellOf(rank), {}, true, {14, 14});
  }
  s.Add(kImgTips, 0, {kTipsLeft, kTipsRestTop}, {}, true, {131, 13});
  for (int slot = 0; slot <= 3; ++slot)
    s.Add(kImgBase, slot, KnownSlotCellOf(slot), {}, true, {36, 48});
  s.Add(kImgPinkShort, 0, kPinkBarCell, {Art::kPinkShort, 0}, true);
  s.Add(kImgPinkLong, 0, kPinkBarCell, {Art::kPinkLong, 0}, true);
  s.Add(kImgStar, 0, kStarCell, {Art::kStar, 0}, true);
  for (const int b : kMainButtons) {
    s.Add(kImgMouseOn, b, ButtonCellOf(b), {Art::kMainButtonHover, b}, false);
  }
  for (const int b : kMainButtons) {
    s.Add(kImgMouseDown, b, ButtonCellOf(b), {Art::kMainButtonPressed, b}, false);
  }
  // Indexed by button code, so entry 0 is a filler; the close button, code 5, gets no tooltip.
  static const char* const kTooltips[] = {"", "急救箱", "出牌查看器", "出牌播放器"};
  for (int b = 1; b <= 3; ++b) s.SetTooltip(s.Get(kImgMouseOn, b), kTooltips[b]);
  return s;
}

}  // namespace ddz::board
