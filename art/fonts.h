// The two typefaces of the artwork, chosen by family name with fallbacks: a CJK face for the
// words (the project's set-up installs WenQuanYi Micro Hei) and a sans face for ranks and digits.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace ddz::art {

// Words: 记牌器, 左, 张, the tips.
QFont CjkFont(int pixels, bool bold = false);
// Ranks and digits: 10, J, Q, K, A and the counts.
QFont FigureFont(int pixels, bool bold = true);

// `text` in `font` and `colour`, placed in `box` by Qt alignment `flags`.
void DrawText(QPainter& painter, const QRectF& box, int flags, const QString& text,
              const QFont& font, const QColor& colour);

// `text` centred in `box`, squeezed to `width_factor` of its natural width (for "10").
void DrawSqueezedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& colour, qreal width_factor);

}  // namespace ddz::art
