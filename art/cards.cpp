/*
 * Draws playing cards with painter calls and dims a finished card image. The face and back
 * functions lay down the paper through DrawPaper first, then place text and filled paths at fixed
 * offsets from the box's corner, in window pixels. Jokers leave each face function early, since
 * they carry a word and a star in place of a rank. Grey works differently: it rewrites the pixels
 * of an image, so it has to run after the painting is finished.
 */
#include "art/cards.h"

#include <QPen>
#include <QString>
#include <algorithm>

#include "art/fonts.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "recognition/card_names.h"

namespace ddz::art {
namespace {

namespace pal = palette;

QString RankText(int rank) {
  return QString::fromStdString(RankName(static_cast<CardRank>(rank)));
}

// A rank's symbol centred in `box`; "10" is narrowed to the width of one wide figure.
void DrawRank(QPainter& painter, const QRectF& box, int rank, int pixels, const QColor& colour) {
  const QFont font = FigureFont(pixels);
  if (rank == 10) {
    QFont tight = font;
    tight.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    DrawSqueezedText(painter, box, RankText(rank), tight, colour, 0.74);
  } else {
    DrawText(painter, box, Qt::AlignCenter, RankText(rank), font, colour);
  }
}

// White paper with a grey rim and rounded corners.
void DrawPaper(QPainter& painter, const Grid& grid, const QRectF& box, qreal radius) {
  const qreal pen = grid.Stroke(pal::kHairline);
  painter.save();
  painter.setPen(QPen(pal::kCardEdge, pen));
  painter.setBrush(pal::kCardPaper);
  // The path runs along the middle of the stroke, half a pen inside the outer edge, so the radius
  // shrinks by the same half to leave the outer corner at `radius`.
  painter.drawRoundedRect(grid.StrokeRect(box, pen), radius - pen / 2, radius - pen / 2);
  painter.restore();
}

// The state is saved and restored so that a caller's pen, brush and clip outlive the call.
void FillPath(QPainter& painter, const QPainterPath& path, const QColor& colour) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(path);
  painter.restore();
}

Suit SuitOfSlot(int slot) {
  switch (slot) {
    case 1:
      return Suit::kSpades;
    case 2:
      return Suit::kHearts;
    case 3:
      return Suit::kClubs;
    default:
      return Suit::kDiamonds;
  }
}

void DrawJokerFace(QPainter& painter, const QRectF& box, bool big) {
  const QColor ink = big ? pal::kCardRed : pal::kCardSmallJoker;
  const QFont font = CjkFont(11, true);
  const qreal x = box.left() + 2;
  DrawText(painter, QRectF(x, box.top() + 2.5, 13, 12), Qt::AlignCenter,
           big ? QStringLiteral("大") : QStringLiteral("小"), font, ink);
  DrawText(painter, QRectF(x, box.top() + 14.5, 13, 12), Qt::AlignCenter, QStringLiteral("王"),
           font, ink);
  // In a 36 x 48 card the star covers x 13.5 to 33.5 and y 21 to 41, clear of the words' column at
  // the top left.
  const QRectF star(box.left() + 13.5, box.top() + 21, 20, 20);
  if (big) {
    FillPath(painter, StarPath(star, 5, 0.46), ink);
    FillPath(painter, StarPath(star.adjusted(6.5, 6.5, -6.5, -6.5), 5, 0.46), pal::kStarYellow);
  } else {
    painter.save();
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(222, 224, 228));
    // The inset of 0.8 is half the 1.6 pen, which makes room for the outline's width within the
    // star's box.
    painter.drawPath(StarPath(star.adjusted(0.8, 0.8, -0.8, -0.8), 5, 0.46));
    painter.restore();
  }
}

}  // namespace

void DrawCardFace(QPainter& painter, const Grid& grid, const QRectF& box, int code) {
  DrawPaper(painter, grid, box, pal::kCardRadius);
  // Jokers must be taken out first: the arithmetic below would turn 53 into rank 16 of spades.
  if (code >= 53) {
    DrawJokerFace(painter, box, code == 54);
    return;
  }
  // Codes run through four suits per rank, starting at 3. Code 46 gives 45 / 4 + 3 = 14 and slot
  // 45 % 4 + 1 = 2, the ace of hearts; code 52 gives rank 15 and slot 4, the 2 of diamonds.
  const int rank = (code - 1) / 4 + 3;
  const Suit suit = SuitOfSlot((code - 1) % 4 + 1);
  const bool red = suit == Suit::kHearts || suit == Suit::kDiamonds;
  const QColor ink = red ? pal::kCardRed : pal::kCardBlack;
  const qreal x = box.left();
  const qreal y = box.top();

  DrawRank(painter, QRectF(x + 1.5, y + 2, 14, 14), rank, 14, ink);
  FillPath(painter, SuitPath(suit, QRectF(x + 4, y + 17.5, 8, 9)), ink);

  if (rank >= 11 && rank <= 13) {
    // The court cards: their pip on a framed, tinted field.
    const QRectF field = grid.Snap(QRectF(x + 15, y + 4, 18, 40));
    const qreal pen = grid.Stroke(1);
    painter.save();
    QColor frame = ink;
    frame.setAlpha(150);
    painter.setPen(QPen(frame, pen));
    painter.setBrush(pal::kCourtTint);
    painter.drawRoundedRect(grid.StrokeRect(field, pen), 2, 2);
    painter.restore();
    FillPath(painter, SuitPath(suit, QRectF(x + 17, y + 15.5, 14, 16)), ink);
  } else if (rank == 14) {
    FillPath(painter, SuitPath(suit, QRectF(x + 13, y + 17, 20, 23)), ink);
  } else {
    // Ranks 3 to 10 and 15, the 2, come here; the ace above gets a larger pip.
    FillPath(painter, SuitPath(suit, QRectF(x + 15.5, y + 22, 16, 18)), ink);
  }
}

void DrawRankFace(QPainter& painter, const Grid& grid, const QRectF& box, int rank) {
  DrawPaper(painter, grid, box, pal::kSmallCardRadius);
  if (rank >= 16) {
    const bool big = rank == 17;
    const QColor ink = big ? pal::kCardRed : pal::kCardSmallJoker;
    DrawText(painter, QRectF(box.left(), box.top() + 2, box.width(), 16), Qt::AlignCenter,
             big ? QStringLiteral("大") : QStringLiteral("小"), CjkFont(14, true), ink);
    // Margins of 6.5 on either side of an 8 wide star centre it on the 21 pixel card.
    FillPath(painter, StarPath(QRectF(box.left() + 6.5, box.top() + 18, 8, 7.5), 5, 0.45), ink);
    return;
  }
  DrawRank(painter, box.adjusted(0, 0.5, 0, 0.5), rank, 16, pal::kCardBlack);
}

// Follows the same steps as DrawRankFace with its own measures: here a 7 wide star with margins of
// 4 is centred on 15 pixels.
void DrawSmallRankFace(QPainter& painter, const Grid& grid, const QRectF& box, int rank) {
  DrawPaper(painter, grid, box, 2);
  if (rank >= 16) {
    const bool big = rank == 17;
    const QColor ink = big ? pal::kCardRed : pal::kCardSmallJoker;
    DrawText(painter, QRectF(box.left(), box.top() + 1, box.width(), 12), Qt::AlignCenter,
             big ? QStringLiteral("大") : QStringLiteral("小"), CjkFont(11, true), ink);
    FillPath(painter, StarPath(QRectF(box.left() + 4, box.top() + 12.5, 7, 6), 5, 0.45), ink);
    return;
  }
  DrawRank(painter, box.adjusted(0, 0.5, 0, 0.5), rank, 12, pal::kCardBlack);
}

void DrawCardBack(QPainter& painter, const Grid& grid, const QRectF& box) {
  DrawPaper(painter, grid, box, pal::kCardRadius);
  const QRectF field = grid.Snap(box.adjusted(3, 3, -3, -3));
  painter.save();
  painter.setBrush(pal::kBack);
  // No outline appears because the pen is still the one the caller passed in, which PreparePainter
  // sets to none; DrawPaper restores it after its own stroke.
  painter.drawRoundedRect(field, 1.5, 1.5);
  // A lattice of light diagonals over the red, clipped to the field.
  QPainterPath clip;
  clip.addRoundedRect(field, 1.5, 1.5);
  painter.setClipPath(clip);
  QColor line = pal::kBackLine;
  line.setAlpha(170);
  painter.setPen(QPen(line, 1));
  const qreal step = 6;
  // Each pass draws one line of either slope, both spanning the field's full height. A 30 x 42
  // field takes d from -42 to 66 in 19 passes; the lines for negative d fall left of the field and
  // are clipped away, and running on to width plus height is what fills the far corners.
  for (qreal d = -field.height(); d < field.width() + field.height(); d += step) {
    painter.drawLine(QPointF(field.left() + d, field.top()),
                     QPointF(field.left() + d - field.height(), field.bottom()));
    painter.drawLine(QPointF(field.left() + d - field.height(), field.top()),
                     QPointF(field.left() + d, field.bottom()));
  }
  // The clip ends here, so the medallion is drawn whole whatever the field's size.
  painter.setClipping(false);
  // A small medallion in the middle.
  const QPointF centre = field.center();
  painter.setPen(QPen(pal::kCardPaper, 1));
  painter.setBrush(pal::kBack);
  painter.drawEllipse(centre, 6, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(pal::kStarYellow);
  painter.drawPath(StarPath(QRectF(centre.x() - 4, centre.y() - 4, 8, 8), 5, 0.45));
  painter.restore();
}

void Grey(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    // Reading pixels as QRgb needs a 32-bit format with premultiplied colour, which is what
    // NewCanvas creates.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];  // premultiplied
      const int a = qAlpha(p);
      if (a == 0) continue;
      // The weights add up to 1000, so the brightness of a premultiplied pixel stays within its
      // alpha.
      const int lum = (qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114) / 1000;
      // White paper to 176, black ink to 72, a hint of the window's blue: a dim, flat card
      // that still shows its rank.
      const int g = std::min(a, 72 * a / 255 + lum * 104 / 255);
      const int b = std::min(a, g + 6 * a / 255);
      line[x] = qRgba(g, g, b, a);
    }
  }
}

}  // namespace ddz::art
