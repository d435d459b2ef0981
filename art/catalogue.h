// The counter's artwork catalogue: every picture its windows show, named by role
// (scene::PictureId) and drawn from the sources in this folder at any scale, so that the windows
// stay crisp on a scaled desktop.
#pragma once

#include <QImage>

#include "scene/picture_id.h"

namespace ddz::art {

// The picture drawn for `scale` device pixels per window pixel: an image of
// PictureSize(id) * scale pixels (rounded up) with its device pixel ratio set to `scale`.
// A null image for kNone or an unknown picture.
QImage Render(scene::PictureId id, qreal scale);

}  // namespace ddz::art
