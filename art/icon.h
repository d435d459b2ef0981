// The application icon: a fan of three cards on a blue tile, drawn to any box (32 x 32 is its
// design size; the title strip shows it at 16 x 16).
#pragma once

#include <QPainter>
#include <QRectF>

namespace ddz::art {

void DrawAppIcon(QPainter& painter, const QRectF& box);

}  // namespace ddz::art
