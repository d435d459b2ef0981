#include "scene/picture_id.h"

#include <cmath>

namespace ddz::scene {

Size PictureSize(PictureId id) {
  const int role = static_cast<int>(id.art);
  if (role < 0 || role >= kArtCount) return {};
  for (const IndexSpan& span : kPictureRows[role].spans) {
    if (id.index >= span.first && id.index <= span.last) return span.size;
  }
  return {};
}

Size ScaledSize(Size size, double scale) {
  const auto up = [scale](int v) { return static_cast<int>(std::ceil(v * scale - 1e-9)); };
  return {up(size.width), up(size.height)};
}

}  // namespace ddz::scene
