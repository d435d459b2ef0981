// Every picture of the artwork catalogue drawn at the given dpis, as the art pack's pictures.
#pragma once

#include <QImage>
#include <vector>

#include "ui/raster/art_pack.h"

namespace ddz::artpack {

// The dpis a Windows build is given pictures for: 100%, 125%, 150%, 175%, 200%, 250% and 300%.
// Others are served by shrinking the next ones up.
inline const std::vector<int> kDefaultDpis = {96, 120, 144, 168, 192, 240, 288};

// A picture's pixels as the pack keeps them (premultiplied ARGB).
raster::Bitmap BitmapOf(const QImage& image);

// Each picture of the catalogue at each dpi, dpi by dpi.
std::vector<raster::PackPicture> CataloguePictures(const std::vector<int>& dpis);

}  // namespace ddz::artpack
