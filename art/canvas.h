// An image to draw one picture on at a given scale, and the rounding that keeps straight edges and
// hairlines on whole device pixels at any scale.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "scene/picture_id.h"

namespace ddz::art {

// The device size of a picture of `size` window pixels at `scale`: rounded up.
QSize DeviceSize(scene::Size size, qreal scale);

// An image of DeviceSize(size, scale) filled with `fill`. Its device pixel ratio is still 1: set it
// to `scale` once drawn (a painter would not scale by a ratio below 1 on its own).
QImage NewCanvas(scene::Size size, qreal scale, const QColor& fill = Qt::transparent);

// A painter set up to draw in window pixels at `scale`: antialiased shapes and text, no pen.
void PreparePainter(QPainter& painter, qreal scale);

// Rounding to the device pixel grid of one scale.
class Grid {
 public:
  explicit Grid(qreal scale) : scale_(scale) {}
  qreal scale() const { return scale_; }
  // A coordinate moved to the nearest device pixel edge.
  qreal Snap(qreal v) const;
  // A rectangle with each edge on a device pixel edge.
  QRectF Snap(const QRectF& r) const;
  // A stroke `width` window pixels wide, as a whole number of device pixels (at least one).
  qreal Stroke(qreal width) const;
  // The rectangle to stroke with a pen of `pen` (a Stroke() width) so that the stroke's outer edge
  // lies on the snapped `outer` rectangle.
  QRectF StrokeRect(const QRectF& outer, qreal pen) const;

 private:
  qreal scale_;
};

}  // namespace ddz::art
