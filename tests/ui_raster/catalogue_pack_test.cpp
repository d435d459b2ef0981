// The pack the Windows build embeds holds every picture of the catalogue exactly as the catalogue
// draws it, and the painter that shows it gives the pixels Qt gives for the same scene: the
// Windows windows look like the Linux ones.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "art/catalogue.h"
#include "icon_file.h"
#include "pack_from_catalogue.h"
#include "ui/raster/device_scale.h"
#include "ui/raster/scene_painter.h"

namespace ddz::raster {
namespace {

using scene::Art;

// Keeps the bytes beside the pack opened from them, so that both live equally long.
struct Pack {
  std::vector<std::uint8_t> bytes;
  std::optional<ArtPack> pack;
};

Pack MakePack(const std::vector<int>& dpis) {
  Pack p;
  p.bytes = WriteArtPack(artpack::CataloguePictures(dpis));
  std::string error;
  p.pack = ArtPack::Open(p.bytes, error);
  // A fatal assertion cannot be used in a function that returns a value, so callers check the pack
  // again before using it.
  EXPECT_TRUE(p.pack) << error;
  return p;
}

TEST(CataloguePack, HoldsEveryPictureAsTheCatalogueDrawsIt) {
  const Pack p = MakePack({96, 120});
  ASSERT_TRUE(p.pack);
  int checked = 0;
  for (int art = 1; art <= static_cast<int>(scene::kLastArt); ++art) {
    // Tries the whole index range for every role and lets IsValid drop the pairs that name no
    // picture.
    for (int index = 0; index <= 54; ++index) {
      const scene::PictureId id{static_cast<Art>(art), index};
      if (!scene::IsValid(id)) continue;
      for (const int dpi : {96, 120}) {
        SCOPED_TRACE(testing::Message() << "art " << art << " index " << index << " dpi " << dpi);
        const std::optional<Bitmap> packed = p.pack->Load(id, dpi);
        ASSERT_TRUE(packed);
        // The divisor is a double so that 120 dpi gives 1.25; whole-number division would give 1.
        const Bitmap drawn = artpack::BitmapOf(art::Render(id, dpi / 96.0));
        EXPECT_EQ(packed->width, drawn.width);
        EXPECT_EQ(packed->height, drawn.height);
        // Compared as a plain truth value, so a mismatch does not print whole pixel arrays.
        EXPECT_TRUE(packed->pixels == drawn.pixels);
        ++checked;
      }
    }
  }
  // Guards against a loop that skips nearly everything and still passes. Each id counts twice,
  // once per dpi, so at least 55 valid ids are needed.
  EXPECT_GT(checked, 2 * 54);
}

// The scene painted the way the Qt host paints it (its paint handler's steps, on an image of the
// device's scale), for comparison.
QImage PaintWithQt(const scene::Scene& scene, qreal scale) {
  QImage out(QSize(scene.size().width, scene.size().height) * scale, QImage::Format_RGB32);
  // With the ratio set before the painter opens, drawing coordinates are in the scene's units
  // while the image holds device pixels.
  out.setDevicePixelRatio(scale);
  out.fill(Qt::black);
  QPainter painter(&out);
  const auto draw = [&](scene::PictureId id, const scene::Rect& bounds) {
    const QImage picture = art::Render(id, scale);
    if (picture.isNull()) return;
    const scene::Size natural = scene::PictureSize(id);
    const qreal width = std::min(bounds.width(), natural.width);
    const qreal height = std::min(bounds.height(), natural.height);
    // The smaller of image and picture size is used, so a picture is cut but never stretched. The
    // source rectangle is in picture pixels: a 10 x 28 cut at scale 2 reads 20 x 56 pixels.
    painter.drawImage(QRectF(bounds.left, bounds.top, width, height), picture,
                      QRectF(0, 0, width * scale, height * scale));
  };
  // The background goes first, then the images in list order, so later ones cover earlier ones.
  draw(scene.background(), {0, 0, scene.size().width, scene.size().height});
  for (const scene::SceneImage& image : scene.images()) {
    if (image.shown) draw(image.picture, image.bounds());
  }
  return out;
}

TEST(CataloguePack, ThePainterGivesQtsPixelsAtWholeScales) {
  const Pack p = MakePack({96, 192});
  ASSERT_TRUE(p.pack);
  PackPictures pictures(*p.pack);
  // Pictures with soft edges over the skin and over each other, one cut short, one off the edge.
  scene::Scene scene({161, 634}, {Art::kMainSkin, 0});
  scene.Add("imgCard", 1, {10, 20}, {Art::kCardFace, 5}, true);
  scene.Add("imgGrey", 1, {30, 50}, {Art::kCardFaceGrey, 9}, true);
  scene.Add("imgLight", 3, {120, 30}, {Art::kLight, 1}, true);
  scene.Add("imgStar", 0, {100, 100}, {Art::kStar, 0}, true);
  scene.Add("imgRank", 4, {20, 200}, {Art::kRankFace, 17}, true, {10, 28});
  scene.Add("imgCount", 7, {70, 624}, {Art::kCount, 7}, true);
  scene.Add("imgHover", 5, {114, 0}, {Art::kMainButtonHover, 5}, true);
  for (const int dpi : {96, 192}) {
    SCOPED_TRACE(dpi);
    const scene::Size size = CanvasSize(scene, dpi);
    Bitmap canvas(size.width, size.height);
    PaintScene(scene, {0, 0, 161, 634}, dpi, pictures, canvas);
    // The whole-number division is exact for these dpis, giving 1 and 2; a dpi such as 120 would
    // be truncated to 1.
    const QImage qt = PaintWithQt(scene, dpi / 96);
    // The sizes must agree before the loops below read both images at the same coordinates.
    ASSERT_EQ(qt.width(), canvas.width);
    ASSERT_EQ(qt.height(), canvas.height);
    int differing = 0;
    for (int y = 0; y < canvas.height; ++y) {
      for (int x = 0; x < canvas.width; ++x) {
        // The mask leaves out the alpha byte, so only colour is compared. Counting gives one
        // failure per dpi instead of one per pixel.
        if ((qt.pixel(x, y) & 0xffffff) != (canvas.at(x, y) & 0xffffff)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// Reads two bytes, low one first: 0x00, 0x01 gives 256. The casts stop bytes from 0x80 up turning
// negative where char is signed.
int Le16(const QByteArray& b, qsizetype at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

TEST(CataloguePack, TheIconFileHoldsTheAppIconAtEachSize) {
  const std::vector<int> sizes = {16, 48, 256};
  const QByteArray ico = artpack::AppIconFile(sizes);
  // Six bytes of header and three 16-byte entries, 54 in all, must exist before any field is read.
  ASSERT_GE(ico.size(), 6 + 16 * 3);
  EXPECT_EQ(Le16(ico, 0), 0);
  EXPECT_EQ(Le16(ico, 2), 1);  // an icon, not a cursor
  ASSERT_EQ(Le16(ico, 4), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(sizes[static_cast<size_t>(i)]);
    const qsizetype entry = 6 + 16 * i;
    const int side = static_cast<unsigned char>(ico[entry]);
    // One byte cannot hold 256, so the format stores that side as 0.
    EXPECT_EQ(side == 0 ? 256 : side, sizes[static_cast<size_t>(i)]);
    // Length and offset are 32-bit values, each joined from two 16-bit halves with the low half
    // first.
    const qsizetype length = Le16(ico, entry + 8) | (Le16(ico, entry + 10) << 16);
    const qsizetype offset = Le16(ico, entry + 12) | (Le16(ico, entry + 14) << 16);
    ASSERT_LE(offset + length, ico.size());
    const QImage image = QImage::fromData(ico.mid(offset, length), "PNG");
    ASSERT_EQ(image.size(), QSize(sizes[static_cast<size_t>(i)], sizes[static_cast<size_t>(i)]));
    // The scale is relative to a 32-pixel icon: 16 gives 0.5, 48 gives 1.5 and 256 gives 8.
    QImage drawn = art::Render({Art::kAppIcon, 0}, sizes[static_cast<size_t>(i)] / 32.0);
    // Both sides are brought to one pixel format, since images of different formats do not compare
    // equal.
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
              drawn.convertToFormat(QImage::Format_ARGB32).copy());
  }
}

}  // namespace
}  // namespace ddz::raster
