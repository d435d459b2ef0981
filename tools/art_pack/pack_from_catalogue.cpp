/*
 * Draws the catalogue into the bitmaps an art pack is written from, by trying every art and index
 * at each dpi and converting the ones that qualify.
 */
#include "pack_from_catalogue.h"

#include <cstring>

#include "art/catalogue.h"

namespace ddz::artpack {
namespace {

constexpr int kIndexLimit = scene::kLastPictureIndex + 1;

}  // namespace

raster::Bitmap BitmapOf(const QImage& image) {
  const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  raster::Bitmap bitmap(premultiplied.width(), premultiplied.height());
  // Copies row by row, so the result does not depend on how QImage spaces its lines.
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.at(0, y), premultiplied.constScanLine(y),
                static_cast<size_t>(bitmap.width) * sizeof(std::uint32_t));
  }
  return bitmap;
}

std::vector<raster::PackPicture> CataloguePictures(const std::vector<int>& dpis) {
  std::vector<raster::PackPicture> pictures;
  for (const int dpi : dpis) {
    for (int art = 1; art <= static_cast<int>(scene::kLastArt); ++art) {
      for (int index = 0; index < kIndexLimit; ++index) {
        const scene::PictureId id{static_cast<scene::Art>(art), index};
        // A picture that the pack files under another id is left out, so it is not stored twice.
        if (!scene::IsValid(id) || raster::PackedId(id) != id) continue;
        // 96 dpi is scale 1, so 144 draws at 1.5.
        const QImage image = art::Render(id, static_cast<qreal>(dpi) / 96);
        pictures.push_back({id, dpi, BitmapOf(image)});
      }
    }
  }
  return pictures;
}

}  // namespace ddz::artpack
