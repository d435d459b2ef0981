// The painter shows what the scene says: pictures in z-order at their places at each dpi, blended
// by alpha, cut to their images' rectangles; and repainting only the damage gives the same pixels
// as painting the whole window afresh.
#include "ui/raster/scene_painter.h"

#include <gtest/gtest.h>

#include <map>

#include "ui/raster/device_scale.h"

namespace ddz::raster {
namespace {

using scene::Art;

constexpr std::uint32_t kSkin = 0xff203040u;
constexpr std::uint32_t kCard = 0xffe0e0e0u;
constexpr std::uint32_t kLight = 0xffff0000u;
constexpr std::uint32_t kHalfGreen = 0x80008000u;  // premultiplied: green at half alpha
constexpr std::uint32_t kBlack = 0xff000000u;

// Every picture one flat colour at its catalogue size, except the star, which is a half-clear
// green.
class FlatPictures : public PictureSource {
 public:
  const Bitmap* Picture(scene::PictureId id, int dpi) override {
    if (!scene::IsValid(id)) return nullptr;
    const auto key = std::make_tuple(static_cast<int>(id.art), id.index, dpi);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      const scene::Size size = PictureDeviceSize(scene::PictureSize(id), dpi);
      it = cache_.emplace(key, Bitmap(size.width, size.height, ColourOf(id.art))).first;
    }
    return &it->second;
  }

  static std::uint32_t ColourOf(Art art) {
    switch (art) {
      case Art::kMainSkin:
        return kSkin;
      case Art::kCardFace:
        return kCard;
      case Art::kLight:
        return kLight;
      default:
        return kHalfGreen;
    }
  }

 private:
  std::map<std::tuple<int, int, int>, Bitmap> cache_;
};

struct TestScene {
  scene::Scene scene{{161, 634}, {Art::kMainSkin, 0}};
  scene::ImageId card = scene.Add("imgCard", 1, {10, 20}, {Art::kCardFace, 5}, true);
  scene::ImageId light = scene.Add("imgLight", 1, {20, 30}, {Art::kLight, 1}, true);
  scene::ImageId star = scene.Add("imgStar", 0, {100, 100}, {Art::kStar, 0}, true);
  // A card cut to a 10 x 10 image: only its corner shows.
  scene::ImageId cut = scene.Add("imgCut", 0, {100, 300}, {Art::kCardFace, 6}, true, {10, 10});
  scene::ImageId hidden = scene.Add("imgHidden", 0, {60, 60}, {Art::kLight, 1}, false);
};

Bitmap PaintWhole(scene::Scene& scene, int dpi, PictureSource& pictures) {
  const scene::Size size = CanvasSize(scene, dpi);
  Bitmap canvas(size.width, size.height);
  PaintScene(scene, {0, 0, scene.size().width, scene.size().height}, dpi, pictures, canvas);
  return canvas;
}

std::uint32_t At(const Bitmap& canvas, int x, int y, int dpi) {
  return canvas.at(ToDevice(x, dpi), ToDevice(y, dpi));
}

TEST(ScenePainter, ShowsEachImageAtItsPlaceInZOrderAtEveryDpi) {
  for (const int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    TestScene t;
    FlatPictures pictures;
    const Bitmap canvas = PaintWhole(t.scene, dpi, pictures);
    EXPECT_EQ(canvas.width, ToDevice(161, dpi));
    EXPECT_EQ(canvas.height, ToDevice(634, dpi));
    EXPECT_EQ(At(canvas, 0, 0, dpi), kSkin);
    EXPECT_EQ(At(canvas, 10, 20, dpi), kCard);
    EXPECT_EQ(At(canvas, 45, 67, dpi), kCard);    // the card's last pixel
    EXPECT_EQ(At(canvas, 46, 67, dpi), kSkin);    // just past it
    EXPECT_EQ(At(canvas, 20, 30, dpi), kLight);   // the light lies above the card
    EXPECT_EQ(At(canvas, 60, 60, dpi), kSkin);    // a hidden image shows nothing
    EXPECT_EQ(At(canvas, 109, 309, dpi), kCard);  // the cut card ends with its image
    EXPECT_EQ(At(canvas, 110, 310, dpi), kSkin);
    // Half-clear green over the skin: green added to half the skin.
    EXPECT_EQ(At(canvas, 105, 105, dpi), 0xff109820u);
  }
}

TEST(ScenePainter, RepaintingTheDamageEqualsPaintingAfresh) {
  for (const int dpi : {96, 120, 144, 168, 192}) {
    SCOPED_TRACE(dpi);
    TestScene t;
    FlatPictures pictures;
    Bitmap canvas = PaintWhole(t.scene, dpi, pictures);
    t.scene.TakeDamage();
    t.scene.SetShown(t.light, false);
    t.scene.MoveTo(t.card, {13, 27});
    t.scene.SetShown(t.hidden, true);
    t.scene.MoveTo(t.star, {150, 628});  // partly off the window
    t.scene.SetPicture(t.cut, {Art::kLight, 1});
    for (const scene::Rect& r : t.scene.TakeDamage()) PaintScene(t.scene, r, dpi, pictures, canvas);
    const Bitmap fresh = PaintWhole(t.scene, dpi, pictures);
    EXPECT_EQ(canvas.pixels, fresh.pixels);
  }
}

TEST(ScenePainter, ASceneWithoutBackgroundIsBlackAndDamageOutsideTheWindowIsIgnored) {
  scene::Scene scene({20, 10}, {});
  FlatPictures pictures;
  Bitmap canvas(20, 10, 0x12345678u);
  PaintScene(scene, {-5, -5, 40, 3}, 96, pictures, canvas);
  EXPECT_EQ(canvas.at(0, 0), kBlack);
  EXPECT_EQ(canvas.at(19, 2), kBlack);
  EXPECT_EQ(canvas.at(0, 3), 0x12345678u);  // below the damage: untouched
  PaintScene(scene, {30, 30, 40, 40}, 96, pictures, canvas);
  EXPECT_EQ(canvas.at(19, 9), 0x12345678u);
}

}  // namespace
}  // namespace ddz::raster
