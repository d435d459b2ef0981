/*
 * Builds the history window's starting images, which HistoryWindow later finds by name and index,
 * so the numbering here must match its lookups.
 */
#include "history/history_scene.h"

namespace ddz::history {

using scene::Art;
namespace lay = layout::history_window;

scene::Scene BuildHistoryScene() {
  scene::Scene s(lay::kSize, {Art::kHistorySkin, 0});
  // Back to front.
  for (const int seat : {1, 2}) {
    for (int n = 1; n <= kSlotsPerRow; ++n) {
      // An empty slot has no picture to size it, so it borrows the size of the rank 3 face.
      s.Add(kImgEmit, SlotIndex(seat, n), lay::SlotCell(seat, n), {}, true,
            scene::PictureSize({Art::kSmallRankFace, 3}));
    }
  }
  for (const int seat : {1, 2}) {
    for (int d = 1; d <= kDividersPerRow; ++d) {
      // Seat 2 gets 20..38. Indexes 1 and 20 precede no play, but HistoryWindow's constructor
      // looks up all 38.
      s.Add(kImgDivide, seat == 1 ? d : d + kDividersPerRow,
            {lay::kHiddenDividerLeft, lay::DividerTop(seat)}, {Art::kDivider, 0}, false);
    }
  }
  s.Add(kImgNote, 1, lay::kNoteCell, {Art::kOrderNote, 1}, true);
  s.Add(kImgNote, 2, lay::kNoteCell, {Art::kOrderNote, 2}, false);
  // Face 1 turns the rows to rank order, face 2 back to play order.
  const char* const toggle_words[] = {"", "改按大小顺序排列", "改按出牌顺序排列"};
  for (const int face : {1, 2}) {
    s.SetTooltip(s.Add(kImgButton, face, lay::kToggleCell, {Art::kToggleFace, face}, face == 1),
                 toggle_words[face]);
  }
  for (const int face : {1, 2}) {
    s.SetTooltip(s.Add(kImgDown, face, lay::kToggleCell, {Art::kTogglePressed, face}, false),
                 toggle_words[face]);
  }
  // BindCloseMark takes index 0 as the hover face and 1 as the pressed one.
  s.Add(kImgClose, 0, lay::kCloseCell, {Art::kCloseMark, 0}, false);
  s.Add(kImgClose, 1, lay::kCloseCell, {Art::kCloseMark, 1}, false);
  return s;
}

}  // namespace ddz::history
