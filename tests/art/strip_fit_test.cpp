// The count strip's pictures fit its skin at every scale: nothing of the skin lies under a place
// the strip draws into (its counts stand on the colour around them), every image lies inside the
// window and apart from the others, and every word fits its place in a font that has it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRawFont>

#include "art/fonts.h"
#include "art/layout_qt.h"
#include "layout/strip_window_layout.h"
#include "picture_support.h"
#include "strip/strip_scene.h"

namespace ddz::art {
namespace {

using scene::Art;
using testing::AllOf;
using testing::DeviceInside;
using testing::kPanel;
using testing::kScales;
using testing::kTitleStrip;
using testing::kWindowBlue;
namespace lay = layout::strip_window;

const QRgb kPanelBand = qRgb(54, 103, 155);

TEST(StripFit, TheSkinIsPlainUnderEveryPlaceTheStripDrawsInto) {
  for (const qreal scale : kScales) {
    SCOPED_TRACE(scale);
    const QImage skin = Render({Art::kStripSkin, 0}, scale);
    for (const int seat : {2, 1}) {
      EXPECT_TRUE(AllOf(skin, DeviceInside(PlaceOf(lay::CountCell(seat), {Art::kCount, 20}), scale),
                        kWindowBlue))
          << "count of seat " << seat;
      EXPECT_TRUE(AllOf(
          skin, DeviceInside(PlaceOf(lay::LandlordCell(seat), {Art::kLandlordMark, 0}), scale),
          kWindowBlue))
          << "landlord mark of seat " << seat;
    }
    for (int column = 0; column < lay::kColumns; ++column) {
      const QRgb ground = column % 2 == 1 ? kPanelBand : kPanel;
      EXPECT_TRUE(
          AllOf(skin, DeviceInside(PlaceOf(lay::FaceCell(column), {Art::kSmallRankFace, 3}), scale),
                ground))
          << "face of column " << column;
      EXPECT_TRUE(AllOf(
          skin, DeviceInside(PlaceOf(lay::LeftCell(column), {Art::kRankLeft, 0}), scale), ground))
          << "number of column " << column;
    }
    EXPECT_TRUE(
        AllOf(skin, DeviceInside(PlaceOf(lay::kDockCell, {Art::kDockMark, 0}), scale), kTitleStrip))
        << "dock mark";
  }
}

TEST(StripFit, EveryImageLiesInsideTheWindowAndApartFromTheOthers) {
  const scene::Scene s = strip::BuildStripScene();
  const platform::Rect window{0, 0, lay::kSize.width, lay::kSize.height};
  const auto& images = s.images();
  for (std::size_t i = 0; i < images.size(); ++i) {
    const platform::Rect a = images[i].bounds();
    const std::string name = images[i].name + " " + std::to_string(images[i].index);
    EXPECT_TRUE(a.left >= window.left && a.top >= window.top && a.right <= window.right &&
                a.bottom <= window.bottom)
        << name << " is clipped";
    for (std::size_t j = i + 1; j < images.size(); ++j) {
      const platform::Rect b = images[j].bounds();
      const bool overlap =
          a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      // A button's faces share its place, over the title strip's image.
      const bool faces = a == b || images[i].name == strip::kImgTitle;
      EXPECT_FALSE(overlap && !faces)
          << name << " and " << images[j].name << " " << images[j].index;
    }
  }
}

TEST(StripFit, WordsAndNumbersFitTheirPlacesInAFontThatHasThem) {
  const QFontMetricsF title(CjkFont(12));
  // The title, written from x 19, ends before the dock mark.
  EXPECT_LT(19 + title.horizontalAdvance(QStringLiteral("记牌条")), lay::kDockCell.x);
  EXPECT_LE(QFontMetricsF(CjkFont(13)).horizontalAdvance(QStringLiteral("左")), 14);
  const scene::Size count = scene::PictureSize({Art::kCount, 20});
  EXPECT_LE(lay::CountCell(2).x + count.width + 2 +
                QFontMetricsF(CjkFont(12)).horizontalAdvance(QStringLiteral("张")),
            lay::EndBox(2).right);
  for (int left = 0; left <= 4; ++left) {
    EXPECT_LE(QFontMetricsF(FigureFont(12)).horizontalAdvance(QString::number(left)),
              scene::PictureSize({Art::kRankLeft, left}).width - 4);
  }
  const QRawFont font = QRawFont::fromFont(CjkFont(12));
  for (const QChar c : QStringLiteral("记牌条左右张")) {
    EXPECT_TRUE(font.supportsCharacter(c)) << static_cast<int>(c.unicode());
  }
}

}  // namespace
}  // namespace ddz::art
