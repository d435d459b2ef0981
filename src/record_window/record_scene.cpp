/*
 * Lays out every image of the record window once, in back-to-front order, so that the window later
 * only changes pictures, tooltips, visibility and the place or size of a few. Most images start
 * with an empty picture and take their size from the layout or from a sample picture. The name and
 * index given here are the key by which the window finds each image again.
 */
#include "record_window/record_scene.h"

namespace ddz::record_window {

using scene::Art;
using scene::PictureSize;
namespace lay = layout::record_window;

scene::Scene BuildRecordScene() {
  scene::Scene s(lay::kSize, {Art::kRecordSkin, 0});
  const scene::Size glyph = lay::kGlyph;
  // Back to front.
  for (int row = 0; row < kStatRowCount; ++row) {
    for (int column = 0; column < kStatColumnCount; ++column) {
      for (int k = 0; k < ColumnAt(column).glyphs; ++k) {
        // Every cell reserves as many indices as the widest one, 9, so row 1, column 2, place 3 is
        // (1 * 5 + 2) * 9 + 3 = 66.
        s.Add(kImgStat, StatIndex(row, column, k), StatGlyphCell(row, column, k), {}, true, glyph);
      }
    }
  }
  for (int row = 0; row < kStatRowCount; ++row) {
    for (int column = 0; column < kStatColumnCount; ++column) {
      if (!ColumnAt(column).won_lost()) continue;
      // Rates are numbered among the won/lost columns alone: row 1's farmer rate is 1 * 2 + 1 = 3.
      s.Add(kImgRate, RateIndex(row, column), RateCell(row, column), {}, true, lay::kRate);
    }
  }
  s.Add(kImgEmpty, 0, lay::kEmptyCell, {}, true, PictureSize({Art::kRecordNote, 3}));
  for (int row = 0; row < lay::kListRows; ++row) {
    const scene::Rect band = lay::RowBand(row);
    s.Add(kImgRowHover, row, {band.left, band.top}, {Art::kRecordRowHover, 0}, false);
    for (int k = 0; k < lay::kTimeGlyphs; ++k) {
      s.Add(kImgTime, RowIndex(row, k), lay::TimeGlyphCell(row, k), {}, true, glyph);
    }
    s.Add(kImgRole, row, lay::RoleCell(row), {}, true, PictureSize({Art::kRoleWord, 0}));
    s.Add(kImgResult, row, lay::ResultCell(row), {}, true, PictureSize({Art::kResultWord, 0}));
    for (int k = 0; k < 3; ++k) {
      s.Add(kImgBase, RowIndex(row, k), lay::BaseCell(row, k), {}, true,
            PictureSize({Art::kSmallRankFace, 3}));
    }
    s.Add(kImgRowWarning, row, lay::RowWarningCell(row), {}, true,
          PictureSize({Art::kWarningMark, 0}));
    // Over the row's pictures, so that a press or the pointer's tooltip anywhere on it is the
    // row's.
    s.Add(kImgRow, row, {band.left, band.top}, {}, false, {band.width(), band.height()});
  }
  // This size is only a start: ShowNote resizes the image along with its word.
  s.Add(kImgNote, 0, lay::kNoteCell, {}, true, PictureSize({Art::kRecordNote, 3}));
  for (int k = 0; k < lay::kSkippedDigits; ++k) {
    s.Add(kImgSkipped, k, {lay::kSkippedDigitsLeft.x + glyph.width * k, lay::kSkippedDigitsLeft.y},
          {}, true, glyph);
  }
  s.Add(kImgNoteEnd, 0, lay::kNoteCell, {}, true, PictureSize({Art::kRecordNote, 2}));
  for (const lay::Button b : {lay::kNewer, lay::kOlder}) {
    const scene::Point cell = lay::PageCell(b);
    // The three faces of a button share one cell, the hover and pressed ones lying over the base
    // face and starting hidden.
    s.Add(kImgButton, b, cell, {Art::kPageFaceGrey, b}, true);
    s.Add(kImgMouseOn, b, cell, {Art::kPageFaceHover, b}, false);
    s.Add(kImgMouseDown, b, cell, {Art::kPageFacePressed, b}, false);
  }
  s.Add(kImgClose, 0, lay::kCloseCell, {Art::kCloseMark, 0}, false);
  s.Add(kImgClose, 1, lay::kCloseCell, {Art::kCloseMark, 1}, false);
  return s;
}

}  // namespace ddz::record_window
