/*
 * Builds the artwork's fonts and paints text with them. CjkFont and FigureFont each set a list of
 * families and pass it to Prepared, which gives both the same rendering settings. DrawText does
 * the painting, and DrawSqueezedText calls it inside a narrowed coordinate system. Both leave the
 * painter as they found it.
 */
#include "art/fonts.h"

#include <QFontMetricsF>
#include <QStringList>

namespace ddz::art {
namespace {

QFont Prepared(QFont font, int pixels, bool bold) {
  // The size is in pixels, not points, so the text keeps its proportion to the pixel-based boxes
  // whatever the screen's dots per inch. It must be above zero.
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  // Grey antialiasing only: the pictures are drawn once and shown on any screen.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

QFont CjkFont(int pixels, bool bold) {
  QFont font;
  // Qt tries the families in this order, so an installed face further up wins.
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("Noto Sans SC"), QStringLiteral("Source Han Sans SC"),
                    QStringLiteral("Droid Sans Fallback"), QStringLiteral("DejaVu Sans")});
  return Prepared(font, pixels, bold);
}

QFont FigureFont(int pixels, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Noto Sans"), QStringLiteral("WenQuanYi Micro Hei")});
  return Prepared(font, pixels, bold);
}

void DrawText(QPainter& painter, const QRectF& box, int flags, const QString& text,
              const QFont& font, const QColor& colour) {
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, flags, text);
  painter.restore();
}

// The origin moves to the box's middle, so the scaling narrows the text evenly about it; y is left
// alone. The box is widened first to make up for the scaling: 10 pixels at a factor of 0.8 become
// 12.5, which come out as 10 again. The factor must not be zero, as it divides the width.
void DrawSqueezedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& colour, qreal width_factor) {
  painter.save();
  painter.translate(box.center().x(), 0);
  painter.scale(width_factor, 1);
  const qreal width = box.width() / width_factor;
  DrawText(painter, QRectF(-width / 2, box.top(), width, box.height()), Qt::AlignCenter, text, font,
           colour);
  painter.restore();
}

}  // namespace ddz::art
