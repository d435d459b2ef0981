// The record window's pictures fit its skin: the places of its figures and rows are plain panel,
// the page buttons' places plain window blue, each look of a button differs from the others and
// stands on the colour around it; the record button on the insight window's title strip hangs
// like the close mark beside it; every word is in a font that has it.
#include <gtest/gtest.h>

#include <QRawFont>

#include "art/fonts.h"
#include "art/layout_qt.h"
#include "art/record_marks.h"
#include "layout/insight_window_layout.h"
#include "layout/main_window_layout.h"
#include "layout/record_window_layout.h"
#include "picture_support.h"
#include "record_window/stat_columns.h"

namespace ddz::art {
namespace {

using scene::Art;
using testing::AllOf;
using testing::DeviceInside;
using testing::kPanel;
using testing::kScales;
using testing::kTitleStrip;
using testing::kWindowBlue;
namespace rec = layout::record_window;
namespace ins = layout::insight_window;
namespace mainw = layout::main_window;

TEST(RecordFit, FiguresAndRowsStandOnPlainPanel) {
  const QRect glyph(0, 0, rec::kGlyph.width, rec::kGlyph.height);
  for (const qreal scale : kScales) {
    SCOPED_TRACE(scale);
    const QImage skin = Render({Art::kRecordSkin, 0}, scale);
    for (int row = 0; row < record_window::kStatRowCount; ++row) {
      for (int column = 0; column < record_window::kStatColumnCount; ++column) {
        const int glyphs = record_window::ColumnAt(column).glyphs;
        const QPoint first = ToQPoint(record_window::StatGlyphCell(row, column, 0));
        const QRect cell(first, QSize(glyphs * rec::kGlyph.width, rec::kGlyph.height));
        EXPECT_TRUE(AllOf(skin, DeviceInside(cell, scale), kPanel))
            << "row " << row << " column " << column;
      }
    }
    for (int row = 0; row < rec::kListRows; ++row) {
      const scene::Rect band = rec::RowBand(row);
      EXPECT_TRUE(AllOf(skin, DeviceInside(ToQRect(band), scale), kPanel)) << "row " << row;
    }
    for (const rec::Button b : {rec::kNewer, rec::kOlder}) {
      EXPECT_TRUE(AllOf(skin, DeviceInside(PlaceOf(rec::PageCell(b), {Art::kPageFace, b}), scale),
                        kWindowBlue))
          << "page button " << b;
    }
    // The line under the list: its words and count, left of the page buttons.
    const QRect note(ToQPoint(rec::kNoteCell), QSize(rec::PageCell(rec::kNewer).x - 14, 13));
    EXPECT_TRUE(AllOf(skin, DeviceInside(note, scale), kWindowBlue));
  }
}

TEST(RecordFit, PageButtonLooksDifferAndStandOnTheWindowsBlue) {
  for (const int scale : {1, 2}) {
    for (int b = 1; b <= 2; ++b) {
      SCOPED_TRACE(QString("button %1 scale %2").arg(b).arg(scale).toStdString());
      const QImage looks[] = {
          Render({Art::kPageFace, b}, scale), Render({Art::kPageFaceGrey, b}, scale),
          Render({Art::kPageFaceHover, b}, scale), Render({Art::kPageFacePressed, b}, scale)};
      // Starting j after i compares each pair once: 3 + 2 + 1 = 6 comparisons for four looks.
      for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(looks[i].pixel(0, 0), kWindowBlue) << "a rounded corner shows the ground";
        for (std::size_t j = i + 1; j < 4; ++j) EXPECT_NE(looks[i], looks[j]) << i << " " << j;
      }
    }
    EXPECT_NE(Render({Art::kPageFace, 1}, scale), Render({Art::kPageFace, 2}, scale));
  }
}

// On the insight window's title strip and on the main window's, each left of its close mark.
TEST(RecordFit, TheRecordButtonHangsFromTheTitleStripsAndItsLooksDiffer) {
  struct Strip {
    Art skin;
    scene::Point cell;
    int close_left;
  };
  const Strip strips[] = {
      {Art::kInsightSkin, ins::kRecordCell, ins::kCloseCell.x},
      {Art::kMainSkin, mainw::kRecordCell, mainw::ButtonCell(mainw::kClose).x},
  };
  for (const auto& [skin, cell, close_left] : strips) {
    for (const int scale : {1, 2}) {
      const QRect place = PlaceOf(cell, {Art::kRecordMark, 0});
      const QImage strip = Render({skin, 0}, scale)
                               .copy(place.left() * scale, place.top() * scale,
                                     place.width() * scale, place.height() * scale);
      const QImage hover = Render({Art::kRecordMark, 0}, scale);
      const QImage pressed = Render({Art::kRecordMark, 1}, scale);
      const int bottom = strip.height() - 1;
      for (const QImage* look : {&strip, &hover, &pressed}) {
        EXPECT_EQ(look->pixel(0, bottom), kTitleStrip) << "a rounded corner shows the strip";
      }
      EXPECT_NE(hover, strip);
      EXPECT_NE(pressed, strip);
      EXPECT_NE(hover, pressed);
      // Clear of the close mark.
      EXPECT_LE(place.right(), close_left - 1);
    }
  }
}

TEST(RecordFit, DigitsAreToldApartAndEveryWordIsInAFontThatHasIt) {
  for (int a = 0; a <= 12; ++a) {
    for (int b = a + 1; b <= 12; ++b) {
      EXPECT_NE(Render({Art::kGlyph, a}, 1), Render({Art::kGlyph, b}, 1)) << a << " " << b;
    }
  }
  const QRawFont font = QRawFont::fromFont(CjkFont(11));
  QString words = QStringLiteral("战绩今日本月全部局数胜负炸弹王炸");
  // And every word the skin takes from the statistics table.
  words += QString::fromUtf8(record_window::kRateHeading);
  for (const record_window::StatColumn& c : record_window::kStatColumns) {
    words += QString::fromUtf8(c.heading);
  }
  for (const record_window::StatRow& r : record_window::kStatRows)
    words += QString::fromUtf8(r.name);
  for (int i = 0; i <= 2; ++i) words += RoleWordText(i) + ResultWordText(i);
  for (int i = 0; i <= 3; ++i) words += RecordNoteText(i);
  for (const QChar c : words) {
    EXPECT_TRUE(font.supportsCharacter(c)) << static_cast<int>(c.unicode());
  }
  // Each note's words fit its picture.
  for (int i = 0; i <= 3; ++i) {
    EXPECT_LE(QFontMetricsF(CjkFont(11)).horizontalAdvance(RecordNoteText(i)),
              scene::PictureSize({Art::kRecordNote, i}).width)
        << i;
  }
}

}  // namespace
}  // namespace ddz::art
