// First cut: flat colours by role, until the drawn artwork lands.
#include "art/catalogue.h"

#include <QPainter>
#include <cmath>

namespace ddz::art {

QImage Render(scene::PictureId id, qreal scale) {
  const scene::Size size = scene::PictureSize(id);
  if (size.width <= 0) return {};
  QImage image(static_cast<int>(std::ceil(size.width * scale)),
               static_cast<int>(std::ceil(size.height * scale)), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(QColor(58 + static_cast<int>(id.art) * 13 % 150, 110, 165 - id.index % 100));
  return image;
}

}  // namespace ddz::art
