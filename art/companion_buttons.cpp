#include "art/companion_buttons.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "art/fonts.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace ddz::art {
namespace {

namespace pal = palette;

constexpr qreal kTransportRadius = 4;

QColor IconColour(ButtonLook look) {
  switch (look) {
    case ButtonLook::kHover:
      return Qt::white;
    case ButtonLook::kPressed:
      return pal::kLabelDim;
    case ButtonLook::kNormal:
      break;
  }
  return pal::kLabel;
}

void Fill(QPainter& painter, const QPainterPath& path, const QColor& colour) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(path);
  painter.restore();
}

// A triangle pointing left, filling `box`.
QPainterPath BackArrowPath(const QRectF& box, qreal radius) {
  QTransform mirror;
  mirror.translate(box.left() + box.right(), 0);
  mirror.scale(-1, 1);
  return mirror.map(PlayArrowPath(box, radius));
}

// Three quarters of a circle round `icon`'s middle with an arrowhead at its end, turning
// clockwise or anticlockwise, and a plus or a minus inside.
void DrawTurnArrow(QPainter& painter, const QRectF& icon, bool clockwise, const QColor& ink) {
  const QPointF c = icon.center();
  const qreal r = icon.width() / 2 - 1;
  const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
  // Qt's angles run anticlockwise from three o'clock. The arc ends at twelve o'clock with its
  // head pointing right (clockwise) or left (anticlockwise), across a gap at the top.
  const qreal start = clockwise ? 30 : 150;
  const qreal sweep = clockwise ? -300 : 300;
  QPainterPath arc;
  arc.arcMoveTo(ring, start);
  arc.arcTo(ring, start, sweep);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
  painter.drawPath(arc);
  painter.restore();
  // The head: a small triangle at the arc's end along its direction of travel.
  const QPointF end = arc.currentPosition();
  const qreal angle = arc.angleAtPercent(1);  // degrees, anticlockwise from the x axis
  QTransform at;
  at.translate(end.x(), end.y());
  at.rotate(-angle);
  QPainterPath head;
  head.moveTo(3.2, 0);
  head.lineTo(-1.6, -3);
  head.lineTo(-1.6, 3);
  head.closeSubpath();
  Fill(painter, at.map(head), ink);
  // Plus or minus in the middle.
  const qreal arm = 2.2;
  painter.save();
  painter.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
  if (clockwise) painter.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
  painter.restore();
}

void DrawTransportIcon(QPainter& painter, const QRectF& icon, int which, const QColor& ink) {
  const qreal bar_width = 2.4;
  switch (which) {
    case 1: {  // replay from the start
      painter.save();
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(ink, 1.3));
      painter.drawEllipse(icon.adjusted(0.2, 0.2, -0.2, -0.2));
      painter.restore();
      Fill(painter, PlayArrowPath(icon.adjusted(4.2, 3, -2.6, -3), 0.8), ink);
      break;
    }
    case 2: {  // pause
      const qreal height = 10;
      const qreal top = icon.center().y() - height / 2;
      const qreal gap = 2.6;
      const qreal left = icon.center().x() - gap / 2 - bar_width;
      QPainterPath bars;
      bars.addRoundedRect(QRectF(left, top, bar_width, height), 0.6, 0.6);
      bars.addRoundedRect(QRectF(left + bar_width + gap, top, bar_width, height), 0.6, 0.6);
      Fill(painter, bars, ink);
      break;
    }
    case 3:    // step back
    case 4: {  // step forward
      const bool back = which == 3;
      const QRectF body = icon.adjusted(1.5, 1, -1.5, -1);
      QPainterPath path;
      const QRectF bar(back ? body.left() : body.right() - bar_width, body.top(), bar_width,
                       body.height());
      path.addRoundedRect(bar, 0.6, 0.6);
      const QRectF arrow = back ? body.adjusted(bar_width + 0.8, 0, 0, 0)
                                : body.adjusted(0, 0, -(bar_width + 0.8), 0);
      path.addPath(back ? BackArrowPath(arrow, 1) : PlayArrowPath(arrow, 1));
      Fill(painter, path, ink);
      break;
    }
    case 5:
    case 6:
      DrawTurnArrow(painter, icon, which == 5, ink);
      break;
    case 7:  // play: its weight sits left of its box's middle, so nudge it right
      Fill(painter, PlayArrowPath(icon.adjusted(2.5, 0.5, -0.5, -0.5), 1.2), ink);
      break;
    default:
      break;
  }
}

}  // namespace

void DrawToggleFace(QPainter& painter, const Grid& grid, const QRectF& box, int face,
                    ButtonLook look) {
  DrawButtonTile(painter, grid, box, look);
  QRectF label = box.adjusted(3, 3, -3, -3);
  if (look == ButtonLook::kPressed) label.translate(grid.Stroke(1), grid.Stroke(1));
  const QString text = face == 1 ? QStringLiteral("123") : QStringLiteral("TT");
  const QFont font = FigureFont(face == 1 ? 15 : 17);
  DrawText(painter, label.translated(0.8, 0.8), Qt::AlignCenter, text, font, pal::kCountShadow);
  DrawText(painter, label, Qt::AlignCenter, text, font, IconColour(look));
}

void DrawTransportButton(QPainter& painter, const Grid& grid, const QRectF& box, int which,
                         ButtonLook look) {
  DrawButtonTile(painter, grid, box, look, kTransportRadius);
  QRectF icon = box.adjusted(4, 4, -4, -4);
  if (look == ButtonLook::kPressed) icon.translate(grid.Stroke(1), grid.Stroke(1));
  DrawTransportIcon(painter, icon, which, IconColour(look));
}

}  // namespace ddz::art
