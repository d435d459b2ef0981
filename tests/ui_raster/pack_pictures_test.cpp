// Pictures at dpis the pack was drawn at come straight from it; others are shrunk from the next dpi
// up to the size the catalogue would draw them at.
#include "ui/raster/pack_pictures.h"

#include <gtest/gtest.h>

#include "ui/raster/device_scale.h"

namespace ddz::raster {
namespace {

using scene::Art;

constexpr std::uint32_t kRed = 0xffff0000u;
constexpr std::uint32_t kBlue = 0xff0000ffu;

// A light whose left half is red and right half blue at the pack's dpis 96 and 144.
std::vector<std::uint8_t> HalvesPack() {
  std::vector<PackPicture> pictures;
  for (const int dpi : {96, 144}) {
    const scene::Size size = PictureDeviceSize({14, 14}, dpi);
    Bitmap b(size.width, size.height);
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) b.at(x, y) = x < b.width / 2 ? kRed : kBlue;
    }
    pictures.push_back({{Art::kLight, 1}, dpi, b});
  }
  return WriteArtPack(pictures);
}

TEST(PackPictures, ServesEachDpiFromThePackedDpiAtOrAboveIt) {
  const std::vector<std::uint8_t> bytes = HalvesPack();
  std::string error;
  const std::optional<ArtPack> pack = ArtPack::Open(bytes, error);
  ASSERT_TRUE(pack) << error;
  const PackPictures pictures(*pack);
  const std::vector<std::pair<int, int>> cases = {{96, 96},   {72, 96},   {97, 144},
                                                  {120, 144}, {144, 144}, {192, 144}};
  for (const auto& [dpi, from] : cases) EXPECT_EQ(pictures.SourceDpi(dpi), from) << dpi;
}

TEST(PackPictures, AShrunkPictureHasTheCataloguesSizeAndKeepsItsColours) {
  const std::vector<std::uint8_t> bytes = HalvesPack();
  std::string error;
  const std::optional<ArtPack> pack = ArtPack::Open(bytes, error);
  ASSERT_TRUE(pack) << error;
  PackPictures pictures(*pack);
  for (const int dpi : {96, 120, 144, 240}) {
    SCOPED_TRACE(dpi);
    const Bitmap* light = pictures.Picture({Art::kLight, 1}, dpi);
    ASSERT_NE(light, nullptr);
    const scene::Size size = PictureDeviceSize({14, 14}, dpi);
    EXPECT_EQ(light->width, size.width);
    EXPECT_EQ(light->height, size.height);
    EXPECT_EQ(light->at(0, 0), kRed);
    EXPECT_EQ(light->at(light->width - 1, light->height - 1), kBlue);
    // The same picture object on a second ask: inflated and shrunk once.
    EXPECT_EQ(pictures.Picture({Art::kLight, 1}, dpi), light);
  }
  EXPECT_EQ(pictures.Picture({Art::kLight, 2}, 96), nullptr);
  EXPECT_EQ(pictures.Picture({Art::kNone, 0}, 96), nullptr);
}

TEST(Resample, AveragesTheAreaEachPixelCovers) {
  Bitmap source(4, 2);
  // Opaque white and transparent columns alternating: halving the width averages each pair.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) source.at(x, y) = x % 2 == 0 ? 0xffffffffu : 0u;
  }
  const Bitmap half = Resample(source, 2, 1);
  ASSERT_EQ(half.pixels.size(), 2u);
  EXPECT_EQ(half.at(0, 0), 0x80808080u);
  EXPECT_EQ(half.at(1, 0), 0x80808080u);
  // Into three: the first pixel covers a white column and a third of a clear one.
  const Bitmap third = Resample(source, 3, 2);
  EXPECT_EQ(third.at(0, 0), 0xbfbfbfbfu);
  EXPECT_EQ(third.at(2, 1), 0x40404040u);  // a third of a white column, a clear one
  // Into one: two of the four columns white.
  EXPECT_EQ(Resample(source, 1, 1).at(0, 0), 0x80808080u);
}

}  // namespace
}  // namespace ddz::raster
