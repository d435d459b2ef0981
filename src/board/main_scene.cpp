/*
 * Places the main window's images in a new scene, which is returned by value. The order of the Add
 * calls is the stacking order, so moving one changes what covers what. Images that start without a
 * picture are given a size explicitly.
 */
#include "board/main_scene.h"

#include <string>

namespace ddz::board {

using scene::Art;
using scene::PictureId;
namespace lay = layout::main_window;

scene::Point CardCellOf(CardCode code) {
  if (code == kSmallJoker) return {lay::kJokerLefts[0], lay::kJokerTop};
  if (code == kBigJoker) return {lay::kJokerLefts[1], lay::kJokerTop};
  // Codes run four to a rank from 1, so code 6 gives (6 - 1) % 4 = 1, the second column. The
  // jokers are handled above because they have a row of their own.
  return {lay::kSuitLefts[static_cast<std::size_t>((code - 1) % 4)],
          lay::RankRowTop(CardRankOf(code))};
}

scene::Scene BuildMainScene() {
  scene::Scene s(lay::kSize, {Art::kMainSkin, 0});
  // Back to front.
  for (CardCode code = 1; code <= kBigJoker; ++code) {
    // The picture depends on the rank alone, so the four cards of a rank look the same and differ
    // only in column.
    s.Add(kImgRMCard, code, CardCellOf(code), {Art::kRankFace, CardRankOf(code)}, true);
  }
  for (const int seat : {2, 1}) {
    s.Add(kImgRMNum, seat, lay::SeatCountCell(seat), {}, true,
          scene::PictureSize({Art::kCount, 0}));
  }
  for (int rank = 3; rank <= 16; ++rank) {
    s.Add(kImgLight, rank, lay::LightCell(rank), {}, true, scene::PictureSize({Art::kLight, 1}));
  }
  s.Add(kImgTips, 0, {lay::kTipsBand.left, lay::kTipsBand.top}, {}, true, lay::kTipsSizeAtLoad);
  for (int slot = 0; slot <= 3; ++slot) {
    s.Add(kImgBase, slot, lay::KnownCardCell(slot), {}, true,
          scene::PictureSize({Art::kCardFace, 1}));
  }
  s.Add(kImgPinkShort, 0, lay::kPinkBarCell, {Art::kPinkShort, 0}, true);
  // Added after the short bar at the same cell, so it covers it until BoardView::ShowFirstTurn
  // hides it.
  s.Add(kImgPinkLong, 0, lay::kPinkBarCell, {Art::kPinkLong, 0}, true);
  s.Add(kImgStar, 0, lay::kStarCell, {Art::kStar, 0}, true);
  // The three lines share the tips' corner and start hidden. When several are shown, the
  // unreadable line lies on top, then the unwritable one, then the warning.
  s.Add(kImgWarning, 0, {lay::kTipsBand.left, lay::kTipsBand.top}, {Art::kWarningLine, 0}, false);
  s.Add(kImgUnwritable, 0, {lay::kTipsBand.left, lay::kTipsBand.top}, {Art::kWarningLine, 2},
        false);
  s.Add(kImgUnreadable, 0, {lay::kTipsBand.left, lay::kTipsBand.top}, {Art::kWarningLine, 1},
        false);
  // The record cup's looks are the insight window's, the strip mark's its own; the other
  // buttons have the main window's.
  const auto look = [](int code, Art main_look, int mark_look) {
    if (code == lay::kRecord) return PictureId{Art::kRecordMark, mark_look};
    if (code == lay::kStrip) return PictureId{Art::kStripMark, mark_look};
    return PictureId{main_look, code};
  };
  for (const layout::ButtonPlace& b : lay::kButtons) {
    s.Add(kImgMouseOn, b.code, b.face, look(b.code, Art::kMainButtonHover, 0), false);
  }
  // A second loop, so that every pressed face lies above every hover face.
  for (const layout::ButtonPlace& b : lay::kButtons) {
    s.Add(kImgMouseDown, b.code, b.face, look(b.code, Art::kMainButtonPressed, 1), false);
  }
  // Indexed by button code, with empty entries for codes the loop below does not use. A new code
  // above 8 needs an entry here, or the lookup runs past the end.
  static const char* const kTooltips[] = {"", "急救箱", "出牌查看器", "出牌播放器", "手牌推测",
                                          "", "",       "战绩",       "记牌条"};
  for (const int b :
       {lay::kRestart, lay::kHistory, lay::kReplay, lay::kInsight, lay::kRecord, lay::kStrip}) {
    s.SetTooltip(s.Get(kImgMouseOn, b), kTooltips[b]);
  }
  return s;
}

}  // namespace ddz::board
