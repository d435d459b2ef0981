// Paints a scene into pixels the way the Qt host paints it: the background, then every shown image
// in z-order, each picture from its top-left corner, never past the image's own rectangle, blended
// over what lies below by its premultiplied alpha.
#pragma once

#include "scene/scene.h"
#include "ui/raster/bitmap.h"
#include "ui/raster/pack_pictures.h"

namespace ddz::raster {

// Repaints the window pixels `dirty` of `scene` into `canvas`, which holds the whole window at
// `dpi` (its size is the scene's through ToDevice). A scene without a background picture shows
// black.
void PaintScene(const scene::Scene& scene, const scene::Rect& dirty, int dpi,
                PictureSource& pictures, Bitmap& canvas);

// The window's size on the device at `dpi`.
scene::Size CanvasSize(const scene::Scene& scene, int dpi);

}  // namespace ddz::raster
