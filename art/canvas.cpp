/*
 * Converts window-pixel lengths to whole device pixels and back: multiply by the scale, round,
 * divide again, so results suit a painter already scaled by PreparePainter.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>

namespace ddz::art {

QSize DeviceSize(scene::Size size, qreal scale) {
  const scene::Size device = scene::ScaledSize(size, scale);
  return {device.width, device.height};
}

QImage NewCanvas(scene::Size size, qreal scale, const QColor& fill) {
  QImage image(DeviceSize(size, scale), QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void PreparePainter(QPainter& painter, qreal scale) {
  painter.scale(scale, scale);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
}

qreal Grid::Snap(qreal v) const {
  return std::round(v * scale_) / scale_;
}

QRectF Grid::Snap(const QRectF& r) const {
  const qreal left = Snap(r.left());
  const qreal top = Snap(r.top());
  // The size comes from the two snapped edges, so rectangles sharing an edge still meet.
  return {left, top, Snap(r.right()) - left, Snap(r.bottom()) - top};
}

qreal Grid::Stroke(qreal width) const {
  // At scale 1.5 a width of 1 becomes round(1.5) = 2 device pixels, returned as 1.33 window
  // pixels.
  return std::max<qreal>(1, std::round(width * scale_)) / scale_;
}

QRectF Grid::StrokeRect(const QRectF& outer, qreal pen) const {
  const qreal half = pen / 2;
  return Snap(outer).adjusted(half, half, -half, -half);
}

}  // namespace ddz::art
