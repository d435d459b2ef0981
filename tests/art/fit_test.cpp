// Pictures that are drawn over the skin fit it: the counts and tips stand on the colours under
// them, the places the board fills are left plain, the red star has the yellow one's shape, the
// buttons' looks blend into the skin around them; and the words are in a font that has them.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>

#include "art/fonts.h"
#include "art/layout_qt.h"
#include "art/marks.h"
#include "layout/main_window_layout.h"
#include "picture_support.h"

namespace ddz::art {
namespace {

using scene::Art;
using testing::DeviceInside;
using testing::kScales;
using testing::SkinAt;
namespace lay = layout::main_window;

const QRgb kWindowBlue = qRgb(58, 110, 165);

// The colour of every pixel of `area` of `image`, or 0 (transparent black) when they differ.
QRgb Uniform(const QImage& image, const QRect& area) {
  const QRgb first = image.pixel(area.topLeft());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != first) return 0;
    }
  }
  return first;
}

QRgb MostCommon(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb best = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  return best;
}

TEST(Fit, CountsStandOnTheWindowBlue) {
  for (const qreal scale : kScales) {
    for (int n = 0; n <= 20; ++n) {
      const QImage count = Render({Art::kCount, n}, scale);
      const int w = count.width() - 1;
      const int h = count.height() - 1;
      for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
        EXPECT_EQ(count.pixel(corner), kWindowBlue) << n << " at scale " << scale;
      }
    }
  }
}

TEST(Fit, SkinLeavesTheCountsPlacesWindowBlue) {
  for (const qreal scale : kScales) {
    const QImage skin = Render({Art::kMainSkin, 0}, scale);
    for (const QPoint at : {ToQPoint(lay::SeatCountCell(2)), ToQPoint(lay::SeatCountCell(1))}) {
      EXPECT_EQ(Uniform(skin, DeviceInside(QRect(at, QSize(20, 15)), scale)), kWindowBlue)
          << "count at x " << at.x() << ", scale " << scale;
    }
    // Under the first card back, where the pink bar comes and goes.
    EXPECT_EQ(Uniform(skin, DeviceInside(PlaceOf(lay::kPinkBarCell, {Art::kPinkLong, 0}), scale)),
              kWindowBlue);
  }
}

TEST(Fit, TipsStandOnTheStripUnderTheBanner) {
  for (const qreal scale : kScales) {
    SCOPED_TRACE(scale);
    const QImage skin = Render({Art::kMainSkin, 0}, scale);
    const QRgb strip = Uniform(skin, DeviceInside(ToQRect(lay::kTipsBand), scale));
    ASSERT_NE(strip, 0u) << "the banner's area of the skin is one flat colour";
    EXPECT_EQ(qAlpha(strip), 255);
    for (int index = 0; index <= 1; ++index) {
      const QImage tip = Render({Art::kTip, index}, scale);
      const int w = tip.width() - 1;
      const int h = tip.height() - 1;
      EXPECT_EQ(MostCommon(tip), strip);
      for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
        EXPECT_EQ(tip.pixel(corner), strip);
      }
      // The line ends before the banner does: its last two columns are bare strip.
      EXPECT_EQ(Uniform(tip, QRect(w - 1, 0, 2, tip.height())), strip) << "tip " << index;
    }
  }
}

TEST(Fit, TipsFitTheirLineInAFontThatHasTheirWords) {
  const QRawFont font = QRawFont::fromFont(CjkFont(11));
  for (int index = 0; index <= 1; ++index) {
    const QString text = TipText(index);
    EXPECT_LE(QFontMetricsF(CjkFont(11)).horizontalAdvance(text), lay::kTipsBand.width() - 3);
    for (const QChar c : text) {
      EXPECT_TRUE(font.supportsCharacter(c))
          << "tip " << index << " char " << static_cast<int>(c.unicode());
    }
  }
  // The skin's own words.
  for (const QChar c : QStringLiteral("记牌器左右张大小王:")) {
    EXPECT_TRUE(QRawFont::fromFont(CjkFont(13)).supportsCharacter(c))
        << static_cast<int>(c.unicode());
  }
}

// Pixels that stand out from `ground`: the shape of a mark on it.
std::vector<bool> Shape(const QImage& image, QRgb ground) {
  std::vector<bool> shape;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int d = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                    std::abs(qBlue(p) - qBlue(ground));
      shape.push_back(d > 90);
    }
  }
  return shape;
}

TEST(Fit, RedStarCoversTheYellowOneWithTheSameShape) {
  for (const int scale : {1, 2}) {
    const QRect place = PlaceOf(lay::kStarCell, {Art::kStar, 0});
    const QImage yellow = SkinAt(place, scale);
    const QImage red = Render({Art::kStar, 0}, scale);
    const QRgb strip = yellow.pixel(0, 0);
    EXPECT_EQ(red.pixel(0, 0), strip) << "the red star stands on the strip";
    const std::vector<bool> a = Shape(yellow, strip);
    const std::vector<bool> b = Shape(red, strip);
    int star = 0;
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      star += a[i] ? 1 : 0;
      differ += a[i] != b[i] ? 1 : 0;
    }
    EXPECT_GT(star, 30 * scale * scale);
    EXPECT_LE(differ, star / 12) << "scale " << scale;
    const QRgb yc = yellow.pixel(6 * scale, 7 * scale);
    const QRgb rc = red.pixel(6 * scale, 7 * scale);
    EXPECT_GT(qGreen(yc), 160) << "yellow";
    EXPECT_LT(qGreen(rc), 110) << "red";
  }
}

TEST(Fit, ButtonLooksDifferFromTheSkinAndBlendIntoIt) {
  struct Button {
    int index;
    QRect place;
  };
  const std::vector<Button> buttons{
      {1, PlaceOf(lay::ButtonCell(lay::kRestart), {Art::kMainButtonHover, 1})},
      {2, PlaceOf(lay::ButtonCell(lay::kHistory), {Art::kMainButtonHover, 2})},
      {3, PlaceOf(lay::ButtonCell(lay::kReplay), {Art::kMainButtonHover, 3})},
      {5, PlaceOf(lay::ButtonCell(lay::kClose), {Art::kMainButtonHover, 5})},
  };
  for (const int scale : {1, 2}) {
    for (const Button& button : buttons) {
      SCOPED_TRACE(button.index);
      const QImage normal = SkinAt(button.place, scale);
      const QImage hover = Render({Art::kMainButtonHover, button.index}, scale);
      const QImage pressed = Render({Art::kMainButtonPressed, button.index}, scale);
      EXPECT_NE(hover, normal);
      EXPECT_NE(pressed, normal);
      EXPECT_NE(hover, pressed);
      // The top-left corner is outside the rounded face: it shows the skin's colour there.
      EXPECT_EQ(hover.pixel(0, hover.height() - 1), normal.pixel(0, normal.height() - 1));
      EXPECT_EQ(pressed.pixel(0, pressed.height() - 1), normal.pixel(0, normal.height() - 1));
    }
  }
  // Pressing the close button turns it red.
  const QImage pressed = Render({Art::kMainButtonPressed, 5}, 1);
  const QRgb face = pressed.pixel(4, 8);
  EXPECT_GT(qRed(face), 150);
  EXPECT_LT(qGreen(face), 90);
}

TEST(Fit, PinkBarsArePink) {
  for (const Art art : {Art::kPinkLong, Art::kPinkShort}) {
    const QImage bar = Render({art, 0}, 1);
    const QRgb p = bar.pixel(bar.width() / 2, 0);
    EXPECT_GT(qRed(p), 200);
    EXPECT_GT(qBlue(p), qGreen(p));
  }
}

}  // namespace
}  // namespace ddz::art
