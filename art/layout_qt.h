// The windows' layout tables in Qt's types, for drawing the skins over the same places the
// windows put their images.
#pragma once

#include <QPoint>
#include <QRect>

#include "platform/geometry.h"
#include "scene/picture_id.h"

namespace ddz::art {

inline QPoint ToQPoint(platform::Point p) {
  return {p.x, p.y};
}
inline QRect ToQRect(const platform::Rect& r) {
  return {r.left, r.top, r.width(), r.height()};
}
// The rectangle a picture takes with its top-left corner at `at`.
inline QRect PlaceOf(platform::Point at, scene::PictureId picture) {
  const scene::Size size = scene::PictureSize(picture);
  return {at.x, at.y, size.width, size.height};
}

}  // namespace ddz::art
