/*
 * Builds the history window's starting scene from fixed positions, adding images from back to
 * front, with the dividers parked and hidden until a row needs them.
 */
#include "history/history_layout.h"

namespace ddz::history {

using scene::Art;

scene::Scene BuildHistoryScene() {
  scene::Scene s(kHistoryWindowSize, {Art::kDetailSkin, 0});
  // Back to front.
  for (const int seat : {1, 2}) {
    for (int n = 1; n <= kSlotsPerRow; ++n) {
      // Slots start 18 apart from 40, so the twentieth begins at 382 and, 15 wide, ends at 397,
      // short of the toggle at 407.
      s.Add(kImgEmit, SlotIndex(seat, n), SlotCellOf(seat, n), {}, true, {15, 20});
    }
  }
  for (const int seat : {1, 2}) {
    for (int d = 1; d <= kDividersPerRow; ++d) {
      s.Add(kImgDivide, seat == 1 ? d : d + kDividersPerRow, {kHiddenDividerLeft, DividerTop(seat)},
            {Art::kDivider, 0}, false);
    }
  }
  s.Add(kImgNote, 1, kNoteCell, {Art::kOrderNote, 1}, true);
  s.Add(kImgNote, 2, kNoteCell, {Art::kOrderNote, 2}, false);
  s.Add(kImgButton, 1, kToggleCell, {Art::kToggleFace, 1}, true);
  s.Add(kImgButton, 2, kToggleCell, {Art::kToggleFace, 2}, false);
  s.Add(kImgDown, 1, kToggleCell, {Art::kTogglePressed, 1}, false);
  s.Add(kImgDown, 2, kToggleCell, {Art::kTogglePressed, 2}, false);
  s.Add(kImgClose, 0, kCloseCell, {Art::kCloseMark, 0}, false);
  s.Add(kImgClose, 1, kCloseCell, {Art::kCloseMark, 1}, false);
  return s;
}

}  // namespace ddz::history
