// Window pixels (the logic's own units, 96 dpi) to device pixels at a monitor's dpi. A window's
// edges and its images' edges all go through ToDevice, so images that meet in window pixels meet
// on the device too, and at whole scales every picture lands exactly on its pixels.
#pragma once

#include <cmath>

#include "scene/picture_id.h"

namespace ddz::raster {

inline constexpr int kBaseDpi = 96;

// The device coordinate of window coordinate `v`, rounded to the nearest pixel.
inline int ToDevice(int v, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(v) * dpi / kBaseDpi));
}

// The device size a picture of `size` window pixels is drawn at for `dpi`: rounded up, as the
// artwork catalogue draws it (a hair below a whole pixel counts as whole).
inline scene::Size PictureDeviceSize(scene::Size size, int dpi) {
  return scene::ScaledSize(size, static_cast<double>(dpi) / kBaseDpi);
}

// A window rectangle on the device: every edge through ToDevice.
inline scene::Rect RectToDevice(const scene::Rect& r, int dpi) {
  return {ToDevice(r.left, dpi), ToDevice(r.top, dpi), ToDevice(r.right, dpi),
          ToDevice(r.bottom, dpi)};
}

// The device pixels a window rectangle touches: its edges rounded outward.
inline scene::Rect CoveringDeviceRect(const scene::Rect& r, int dpi) {
  const double s = static_cast<double>(dpi) / kBaseDpi;
  return {static_cast<int>(std::floor(r.left * s)), static_cast<int>(std::floor(r.top * s)),
          static_cast<int>(std::ceil(r.right * s)), static_cast<int>(std::ceil(r.bottom * s))};
}

// The window pixel under device pixel `v`.
inline int FromDevice(int v, int dpi) {
  return static_cast<int>(std::floor((static_cast<double>(v) + 0.5) * kBaseDpi / dpi));
}

}  // namespace ddz::raster
