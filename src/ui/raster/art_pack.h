// The artwork as a pack of pictures drawn beforehand at a few dpis, for a host that cannot draw
// the catalogue itself (the Windows build has no Qt). Each picture is kept as premultiplied ARGB
// pixels, deflated on its own, so that a host inflates only the pictures it shows at its dpi.
//
// Layout, little-endian: the 8 bytes "DDZPACK1"; a 32-bit count; per picture 20 bytes (art,
// index, dpi, width, height, zero as 16-bit values; offset of its data from the pack's start and
// its deflated size as 32-bit values); then the data, each a zlib stream of width * height
// 32-bit pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scene/picture_id.h"
#include "ui/raster/bitmap.h"

namespace ddz::raster {

struct PackPicture {
  scene::PictureId id;
  int dpi = 0;
  Bitmap bitmap;
};

// The id a pack keeps a picture under: a role that takes no index (a skin, the star) is kept
// once, at index 0, whatever index a scene names it with.
scene::PictureId PackedId(scene::PictureId id);

// The pack of these pictures, in the order given.
std::vector<std::uint8_t> WriteArtPack(const std::vector<PackPicture>& pictures);

class ArtPack {
 public:
  // Reads the pack's table from `bytes`, which must outlive the pack; nothing when the bytes are
  // not a whole pack (`error` says why).
  static std::optional<ArtPack> Open(std::span<const std::uint8_t> bytes, std::string& error);

  // The dpis the pack has pictures at, lowest first.
  std::vector<int> Dpis() const;
  // The picture at exactly `dpi`; nothing when the pack has none or its data is damaged.
  std::optional<Bitmap> Load(scene::PictureId id, int dpi) const;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    scene::PictureId id;
    int dpi;
    int width;
    int height;
    std::span<const std::uint8_t> data;
  };
  std::vector<Entry> entries_;
};

}  // namespace ddz::raster
