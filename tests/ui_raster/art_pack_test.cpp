// The art pack keeps each picture's pixels exactly, and refuses bytes that are not a whole pack.
#include "ui/raster/art_pack.h"

#include <gtest/gtest.h>

#include <functional>

namespace ddz::raster {
namespace {

using scene::Art;

// A picture with a different value in every pixel, so that a swapped row or byte shows.
Bitmap Gradient(int width, int height, std::uint32_t seed) {
  Bitmap b(width, height);
  for (size_t i = 0; i < b.pixels.size(); ++i) {
    // The products are taken before the xor. An odd multiplier gives different indexes different
    // 32-bit values, and xor with the seed's product keeps them apart.
    b.pixels[i] = seed * 2654435761u ^ static_cast<std::uint32_t>(i * 40503u);
  }
  return b;
}

// The light comes at two dpis, so a lookup by id alone would not do. It must also stay first at
// 96, because the damaged-picture test garbles the first data block and expects that one to fail.
std::vector<PackPicture> SmallSet() {
  return {{{Art::kLight, 1}, 96, Gradient(14, 14, 1)},
          {{Art::kLight, 1}, 192, Gradient(28, 28, 2)},
          {{Art::kCardFace, 54}, 96, Gradient(36, 48, 3)},
          {{Art::kStar, 0}, 144, Gradient(18, 18, 4)}};
}

TEST(ArtPack, KeepsEveryPictureExactlyByIdAndDpi) {
  const std::vector<PackPicture> pictures = SmallSet();
  const std::vector<std::uint8_t> bytes = WriteArtPack(pictures);
  std::string error;
  const std::optional<ArtPack> pack = ArtPack::Open(bytes, error);
  ASSERT_TRUE(pack) << error;
  EXPECT_EQ(pack->size(), pictures.size());
  // The set is written in the order 96, 192, 96, 144, so the list has to come back sorted and
  // without the repeat.
  EXPECT_EQ(pack->Dpis(), (std::vector<int>{96, 144, 192}));
  for (const PackPicture& p : pictures) {
    const std::optional<Bitmap> loaded = pack->Load(p.id, p.dpi);
    ASSERT_TRUE(loaded) << static_cast<int>(p.id.art) << " at " << p.dpi;
    EXPECT_EQ(loaded->width, p.bitmap.width);
    EXPECT_EQ(loaded->height, p.bitmap.height);
    EXPECT_EQ(loaded->pixels, p.bitmap.pixels);
  }
}

TEST(ArtPack, AnswersNothingForPicturesItDoesNotHave) {
  const std::vector<std::uint8_t> bytes = WriteArtPack(SmallSet());
  std::string error;
  const std::optional<ArtPack> pack = ArtPack::Open(bytes, error);
  ASSERT_TRUE(pack) << error;
  EXPECT_FALSE(pack->Load({Art::kLight, 2}, 96));   // another index
  EXPECT_FALSE(pack->Load({Art::kLight, 1}, 144));  // another dpi
  // The pack does hold a 192 picture, but of the light, so a dpi known for one id must not answer
  // for another.
  EXPECT_FALSE(pack->Load({Art::kCardFace, 54}, 192));
}

TEST(ArtPack, RolesWithoutAnIndexAreFoundUnderAnyIndex) {
  EXPECT_EQ(PackedId({Art::kStar, 3}), (scene::PictureId{Art::kStar, 0}));
  EXPECT_EQ(PackedId({Art::kMainSkin, 1}), (scene::PictureId{Art::kMainSkin, 0}));
  EXPECT_EQ(PackedId({Art::kLight, 2}), (scene::PictureId{Art::kLight, 2}));
  EXPECT_EQ(PackedId({Art::kCount, 0}), (scene::PictureId{Art::kCount, 0}));
  const std::vector<std::uint8_t> bytes = WriteArtPack(SmallSet());
  std::string error;
  const std::optional<ArtPack> pack = ArtPack::Open(bytes, error);
  ASSERT_TRUE(pack) << error;
  // The star was packed under index 0, so Load has to reduce the 7 as PackedId does.
  EXPECT_TRUE(pack->Load({Art::kStar, 7}, 144));
}

TEST(ArtPack, RefusesBytesThatAreNotAWholePack) {
  const std::vector<std::uint8_t> good = WriteArtPack(SmallSet());
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
  };
  // The sizes follow the layout of a 12-byte head and 20 bytes per table entry: cutting to 12 + 20
  // * 2 = 52 bytes leaves two of the four entries. Byte 11 is the head's last and belongs to the
  // count.
  const std::vector<Case> cases = {
      {"empty", [](auto& b) { b.clear(); }},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }},
      {"table cut short", [](auto& b) { b.resize(12 + 20 * 2); }},
      {"data cut short", [](auto& b) { b.resize(b.size() - 10); }},
      {"count too large", [](auto& b) { b[11] = 0x7f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case spoils its own copy, so damage does not add up from one case to the next.
    std::vector<std::uint8_t> bytes = good;
    c.spoil(bytes);
    std::string error;
    EXPECT_FALSE(ArtPack::Open(bytes, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(ArtPack, ADamagedPictureLoadsAsNothing) {
  std::vector<std::uint8_t> bytes = WriteArtPack(SmallSet());
  std::string error;
  // The first picture's data starts right after the table; garble its zlib stream.
  const size_t data = 12 + 20 * SmallSet().size();
  // With four pictures the data starts at 12 + 80 = 92, and bytes 94 to 103 are changed. The two
  // bytes of the zlib header stay whole, so the fault lies in the compressed data. Open still
  // succeeds, and only loading this picture fails.
  for (size_t i = data + 2; i < data + 12; ++i) bytes[i] ^= 0x5a;
  const std::optional<ArtPack> pack = ArtPack::Open(bytes, error);
  ASSERT_TRUE(pack) << error;
  EXPECT_FALSE(pack->Load({Art::kLight, 1}, 96));
  EXPECT_TRUE(pack->Load({Art::kLight, 1}, 192));
}

}  // namespace
}  // namespace ddz::raster
