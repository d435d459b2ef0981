// The artwork for a host that paints from an art pack: each picture at the dpi asked for, inflated
// once and kept. A dpi the pack was not drawn at is served from the nearest dpi above it that was
// (else the highest), shrunk to the size the catalogue would have drawn by averaging the pixels
// each device pixel covers: the right size everywhere, crisp at the packed dpis.
#pragma once

#include <map>
#include <tuple>

#include "ui/raster/art_pack.h"
#include "ui/raster/bitmap.h"

namespace ddz::raster {

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The picture drawn for `dpi`; null for kNone or a picture the source does not have.
  virtual const Bitmap* Picture(scene::PictureId id, int dpi) = 0;
};

// `source` resized to `width` x `height`, each new pixel the average of the area it covers.
Bitmap Resample(const Bitmap& source, int width, int height);

class PackPictures : public PictureSource {
 public:
  // `pack` must outlive this.
  explicit PackPictures(const ArtPack& pack) : pack_(pack) {}

  const Bitmap* Picture(scene::PictureId id, int dpi) override;
  // The packed dpi whose pictures serve `dpi`.
  int SourceDpi(int dpi) const;

 private:
  const ArtPack& pack_;
  std::map<std::tuple<int, int, int>, Bitmap> cache_;
};

}  // namespace ddz::raster
