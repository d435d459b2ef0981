/*
 * Serves pictures from a pack at any positive dpi. Picture looks in the cache first; on a miss,
 * SourceDpi picks a packed dpi, the pack inflates that picture, and Resample fits it to the
 * requested scale if the two differ.
 */
#include "ui/raster/pack_pictures.h"

#include <algorithm>
#include <cmath>

#include "ui/raster/device_scale.h"

namespace ddz::raster {
namespace {

// How much of source pixel [i, i + 1) lies in [from, to).
double Overlap(int i, double from, double to) {
  // Disjoint spans give a negative difference, which becomes 0. For pixel 1 and [1.5, 3) the
  // result is 2 - 1.5 = 0.5.
  return std::max(0.0, std::min(to, i + 1.0) - std::max(from, static_cast<double>(i)));
}

}  // namespace

Bitmap Resample(const Bitmap& source, int width, int height) {
  Bitmap out(width, height);
  if (source.empty() || out.empty()) return out;
  // Source pixels per new pixel. From 150 wide to 100 this is 1.5, so new pixel 1 covers 1.5 to 3:
  // half of source pixel 1 and all of pixel 2.
  const double sx = static_cast<double>(source.width) / width;
  const double sy = static_cast<double>(source.height) / height;
  for (int y = 0; y < height; ++y) {
    const double y0 = y * sy;
    const double y1 = y0 + sy;
    for (int x = 0; x < width; ++x) {
      const double x0 = x * sx;
      const double x1 = x0 + sx;
      double sum[4] = {0, 0, 0, 0};
      double area = 0;
      for (int j = static_cast<int>(y0); j < source.height && j < y1; ++j) {
        const double wy = Overlap(j, y0, y1);
        for (int i = static_cast<int>(x0); i < source.width && i < x1; ++i) {
          const double w = wy * Overlap(i, x0, x1);
          const std::uint32_t p = source.at(i, j);
          for (int c = 0; c < 4; ++c) sum[c] += w * ((p >> (8 * c)) & 0xff);
          area += w;
        }
      }
      std::uint32_t p = 0;
      for (int c = 0; c < 4; ++c) {
        const long v = area > 0 ? std::lround(sum[c] / area) : 0;
        p |= static_cast<std::uint32_t>(std::clamp(v, 0L, 255L)) << (8 * c);
      }
      out.at(x, y) = p;
    }
  }
  return out;
}

int PackPictures::SourceDpi(int dpi) const {
  const std::vector<int> dpis = pack_.Dpis();
  if (dpis.empty()) return dpi;
  // Relies on Dpis being sorted. With 96, 144 and 192 packed, 120 is served from 144 and 240 from
  // 192.
  const auto above = std::lower_bound(dpis.begin(), dpis.end(), dpi);
  return above != dpis.end() ? *above : dpis.back();
}

const Bitmap* PackPictures::Picture(scene::PictureId id, int dpi) {
  if (!scene::IsValid(id) || dpi <= 0) return nullptr;
  const std::tuple<int, int, int> key{static_cast<int>(id.art), id.index, dpi};
  if (const auto it = cache_.find(key); it != cache_.end()) return &it->second;
  const int from = SourceDpi(dpi);
  std::optional<Bitmap> picture = pack_.Load(id, from);
  if (!picture) return nullptr;
  if (from != dpi) {
    const scene::Size size = PictureDeviceSize(scene::PictureSize(id), dpi);
    picture = Resample(*picture, size.width, size.height);
  }
  // Map nodes do not move on insertion, so pointers handed out earlier stay valid as the cache
  // grows.
  return &cache_.emplace(key, std::move(*picture)).first->second;
}

}  // namespace ddz::raster
