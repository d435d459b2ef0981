// The history and replay windows' pictures fit their skins: the places of buttons and notes are
// plain window blue, the boxes plain panel under every card and divider, each button look stands
// on the colour around it and differs from the others, and every word is in a font that has it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRawFont>
#include <QString>

#include "art/companion_marks.h"
#include "art/fonts.h"
#include "art/insight_marks.h"
#include "art/layout_qt.h"
#include "art/record_marks.h"
#include "layout/history_window_layout.h"
#include "layout/replay_window_layout.h"
#include "picture_support.h"

namespace ddz::art {
namespace {

using scene::Art;
using testing::AllOf;
using testing::DeviceInside;
using testing::kPanel;
using testing::kScales;
using testing::kTitleStrip;
using testing::kWindowBlue;
namespace his = layout::history_window;
namespace rep = layout::replay_window;

QImage SkinAt(Art skin, const QRect& window, int scale) {
  return Render({skin, 0}, scale)
      .copy(window.left() * scale, window.top() * scale, window.width() * scale,
            window.height() * scale);
}

TEST(CompanionFit, SkinsLeaveThePlacesOfButtonsAndNotesWindowBlue) {
  for (const qreal scale : kScales) {
    SCOPED_TRACE(scale);
    const QImage history = Render({Art::kHistorySkin, 0}, scale);
    EXPECT_TRUE(AllOf(history,
                      DeviceInside(PlaceOf(his::kToggleCell, {Art::kToggleFace, 1}), scale),
                      kWindowBlue))
        << "toggle";
    EXPECT_TRUE(AllOf(history, DeviceInside(PlaceOf(his::kNoteCell, {Art::kOrderNote, 1}), scale),
                      kWindowBlue))
        << "note";
    const QImage replay = Render({Art::kReplaySkin, 0}, scale);
    for (int b = 1; b <= 7; ++b) {
      const QRect place = PlaceOf(rep::ButtonCell(rep::Button(b)), {Art::kTransport, b});
      EXPECT_TRUE(AllOf(replay, DeviceInside(place, scale), kWindowBlue)) << "button " << b;
    }
  }
}

TEST(CompanionFit, BoxesArePlainPanelUnderEveryCardAndDivider) {
  for (const qreal scale : kScales) {
    SCOPED_TRACE(scale);
    const QImage history = Render({Art::kHistorySkin, 0}, scale);
    for (const int seat : {2, 1}) {
      const int top = his::RowTop(seat);
      // Twenty slots, and the dividers two pixels left of them and above and below.
      const QRect row(his::DividerLeft(0), his::DividerTop(seat), 19 * his::kSlotPitch + 15 + 2,
                      24);
      EXPECT_TRUE(AllOf(history, DeviceInside(row, scale), kPanel)) << "row at " << top;
    }
    const QImage replay = Render({Art::kReplaySkin, 0}, scale);
    for (int seat = 0; seat < 3; ++seat) {
      // A turn of any size reaches no further than the box's widest spread right of the first
      // card; left of it the box's name stands.
      const QRect box(ToQPoint(rep::SlotCell(seat, 1, 0)),
                      QSize(rep::kWidestSpread[static_cast<std::size_t>(seat)] + 15, 20));
      EXPECT_TRUE(AllOf(replay, DeviceInside(box, scale), kPanel)) << "seat " << seat;
    }
  }
}

TEST(CompanionFit, ButtonLooksStandOnTheColourAroundThemAndDiffer) {
  struct Looks {
    Art normal;
    Art hover;  // the pressed look for the toggle, which has no hover look
    Art pressed;
    int first;
    int last;
    QRgb ground;
  };
  const Looks looks[] = {
      {Art::kTransport, Art::kTransportHover, Art::kTransportPressed, 1, 7, kWindowBlue},
      {Art::kToggleFace, Art::kTogglePressed, Art::kTogglePressed, 1, 2, kWindowBlue},
  };
  for (const int scale : {1, 2}) {
    for (const Looks& l : looks) {
      for (int i = l.first; i <= l.last; ++i) {
        SCOPED_TRACE(
            QString("art %1 index %2 scale %3").arg(int(l.normal)).arg(i).arg(scale).toStdString());
        const QImage normal = Render({l.normal, i}, scale);
        const QImage hover = Render({l.hover, i}, scale);
        const QImage pressed = Render({l.pressed, i}, scale);
        EXPECT_NE(normal, hover);
        EXPECT_NE(normal, pressed);
        for (const QImage* look : {&normal, &hover, &pressed}) {
          EXPECT_EQ(look->pixel(0, 0), l.ground) << "a rounded corner shows the ground";
        }
        for (int j = i + 1; j <= l.last; ++j) {
          EXPECT_NE(normal, Render({l.normal, j}, scale)) << "faces " << i << " and " << j;
        }
      }
    }
    // The close marks hang from the title strip like the skin's own, and pressing turns red.
    const QImage strip =
        SkinAt(Art::kHistorySkin, PlaceOf(his::kCloseCell, {Art::kCloseMark, 0}), scale);
    const QImage hover = Render({Art::kCloseMark, 0}, scale);
    const QImage pressed = Render({Art::kCloseMark, 1}, scale);
    const int bottom = strip.height() - 1;
    EXPECT_EQ(strip.pixel(0, bottom), kTitleStrip);
    EXPECT_EQ(hover.pixel(0, bottom), kTitleStrip);
    EXPECT_EQ(pressed.pixel(0, bottom), kTitleStrip);
    EXPECT_NE(hover, strip);
    const QRgb red = pressed.pixel(4 * scale, 6 * scale);
    EXPECT_GT(qRed(red), 150);
    EXPECT_LT(qGreen(red), 90);
  }
}

TEST(CompanionFit, PlayedCardsAndThePassAreAllToldApart) {
  std::vector<QImage> pictures;
  for (int rank = 3; rank <= 17; ++rank) pictures.push_back(Render({Art::kSmallRankFace, rank}, 1));
  pictures.push_back(Render({Art::kPassMark, 0}, 1));
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b) {
      EXPECT_NE(pictures[a], pictures[b]) << "pictures " << a << " and " << b;
    }
  }
  EXPECT_NE(Render({Art::kOrderNote, 1}, 1), Render({Art::kOrderNote, 2}, 1));
}

TEST(CompanionFit, TheTickLeavesTheFrameShowingAroundIt) {
  for (const qreal scale : kScales) {
    const QImage tick = Render({Art::kCheckMark, 0}, scale);
    EXPECT_EQ(qAlpha(tick.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(tick.pixel(tick.width() - 1, tick.height() - 1)), 0);
    // Green where the stroke turns, at the bottom of the tick.
    const QRgb turn = tick.pixel(static_cast<int>(6 * scale), static_cast<int>(8.3 * scale));
    EXPECT_GT(qGreen(turn), qRed(turn) + 60) << scale;
  }
}

TEST(CompanionFit, WordsFitTheirPlacesInAFontThatHasThem) {
  for (int index = 1; index <= 2; ++index) {
    EXPECT_LE(QFontMetricsF(CjkFont(11)).horizontalAdvance(OrderNoteText(index)),
              scene::PictureSize({Art::kOrderNote, 1}).width);
  }
  EXPECT_LE(QFontMetricsF(CjkFont(10)).horizontalAdvance(QStringLiteral("跟随播放")),
            rep::kFollowWords.width());
  const QRawFont font = QRawFont::fromFont(CjkFont(12));
  for (const QChar c : QStringLiteral("出牌查看器播放左右我跟随顺序大小不要")) {
    EXPECT_TRUE(font.supportsCharacter(c)) << static_cast<int>(c.unicode());
  }
}

// The words the windows change as they go, each at its widest, against its picture: the replay's
// title strip, the insight window's warnings and empty rows, the record's win rates.
TEST(CompanionFit, ChangingWordsFitTheirPicturesInAFontThatHasThem) {
  struct Case {
    QString text;
    QFont font;
    scene::PictureId picture;
  };
  const Case cases[] = {
      {TurnNumberText(101), CjkFont(11), {Art::kTurnNumber, 101}},
      {TurnTotalText(101), CjkFont(11), {Art::kTurnTotal, 101}},
      {DealWordText(0), CjkFont(11, true), {Art::kDealWord, 0}},
      {DealWordText(1), CjkFont(11, true), {Art::kDealWord, 1}},
      {SpeedWordText(1), CjkFont(11), {Art::kSpeedWord, 1}},
      {SpeedWordText(4), CjkFont(11), {Art::kSpeedWord, 4}},
      {SeatWordText(1), CjkFont(11), {Art::kSeatWord, 1}},
      {SeatWordText(2), CjkFont(11), {Art::kSeatWord, 2}},
      {CheckNameText(4), CjkFont(11), {Art::kCheckName, 4}},
      {QStringLiteral("无"), CjkFont(11), {Art::kNothing, 0}},
      {WinRateText(100), FigureFont(10, false), {Art::kWinRate, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_LE(QFontMetricsF(c.font).horizontalAdvance(c.text), scene::PictureSize(c.picture).width)
        << c.text.toStdString();
    const QRawFont raw = QRawFont::fromFont(c.font);
    for (const QChar ch : c.text) {
      EXPECT_TRUE(raw.supportsCharacter(ch)) << c.text.toStdString();
    }
  }
  for (int check = 0; check <= 4; ++check) {
    EXPECT_LE(QFontMetricsF(CjkFont(11)).horizontalAdvance(CheckNameText(check)),
              scene::PictureSize({Art::kCheckName, check}).width)
        << check;
  }
  // The title strip's words end before the close mark, in the order they read.
  EXPECT_LT(rep::kTurnCell.x + scene::PictureSize({Art::kTurnNumber, 101}).width,
            rep::kTotalCell.x);
  EXPECT_LT(rep::kTotalCell.x + scene::PictureSize({Art::kTurnTotal, 101}).width, rep::kDealCell.x);
  EXPECT_LE(rep::kDealCell.x + scene::PictureSize({Art::kDealWord, 1}).width,
            rep::StartGlyphCell(0).x);
  EXPECT_LE(rep::StartGlyphCell(rep::kStartGlyphs - 1).x + rep::kGlyph.width, rep::kSpeedCell.x);
  EXPECT_LT(rep::kSpeedCell.x + scene::PictureSize({Art::kSpeedWord, 1}).width,
            rep::ButtonCell(rep::kClose).x);
}

}  // namespace
}  // namespace ddz::art
