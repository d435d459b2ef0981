// A window icon made from a picture of the art pack.
#pragma once

#include <windows.h>

#include "ui/raster/bitmap.h"

namespace ddz::ui {

// An icon of `picture`'s pixels with their transparency; null when it cannot be made. The caller
// destroys it (DestroyIcon).
HICON IconFromPicture(const raster::Bitmap& picture);

}  // namespace ddz::ui
