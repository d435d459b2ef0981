// Every picture renders at every scale with its size and ratio; the sets of faces are told apart;
// names outside the catalogue give nothing.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <cmath>

#include "picture_support.h"

namespace ddz::art {
namespace {

using scene::Art;
using scene::PictureId;
using testing::AllPictures;
using testing::kScales;

QString Name(PictureId id, qreal scale) {
  return QString("art %1 index %2 scale %3").arg(static_cast<int>(id.art)).arg(id.index).arg(scale);
}

int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

bool AnyVisible(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}

TEST(Catalogue, HoldsEveryRoleAndIndex) {
  // The main window: 1 skin, 15 rank faces, 54 + 54 card faces, 2 lights, 21 counts, 5 + 5 button
  // looks, the star, 2 tips, 2 pink bars, the icon, 3 warning lines. The history and replay
  // windows: 2 skins, 15 small rank faces, the pass mark, the divider, 2 notes, 2 + 2 toggle looks,
  // 2 close marks, 7 + 7 + 7 transport looks, the check mark. The insight window: its skin, the
  // landlord mark, 103 chances, 101 bars, the dash, 101 turn numbers, 5 check names, the warning
  // mark, the no-warning words, 99 counts of more warnings. The record window: its skin, 2 record
  // button looks, 13 glyphs, 3 role words, 3 result words, 4 notes, 2 + 2 + 2 + 2 page button
  // looks, the row's hover band. Then the rocket's face, the word 无, 3 seat words, 102 turn
  // totals, 2 deal words, 4 speeds, 102 win rates. The count strip: its skin, 5 numbers of cards
  // still out and 2 whole ranks, 3 dock mark looks, 2 looks of the main window's strip mark.
  EXPECT_EQ(AllPictures().size(), 1u + 15 + 108 + 2 + 21 + 10 + 1 + 2 + 2 + 1 + 3 +   //
                                      2 + 15 + 1 + 1 + 2 + 4 + 2 + 21 + 1 +           //
                                      1 + 1 + 103 + 101 + 1 + 101 + 5 + 1 + 1 + 99 +  //
                                      1 + 2 + 13 + 3 + 3 + 4 + 8 + 1 +                //
                                      1 + 1 + 3 + 102 + 2 + 4 + 102 +                 //
                                      1 + 5 + 2 + 3 + 2);
}

TEST(Catalogue, EveryPictureRendersAtItsSizeAndRatio) {
  for (const PictureId id : AllPictures()) {
    const scene::Size size = scene::PictureSize(id);
    for (const qreal scale : kScales) {
      SCOPED_TRACE(Name(id, scale).toStdString());
      const QImage image = Render(id, scale);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(image.width(), static_cast<int>(std::ceil(size.width * scale)));
      EXPECT_EQ(image.height(), static_cast<int>(std::ceil(size.height * scale)));
      EXPECT_DOUBLE_EQ(image.devicePixelRatio(), scale);
      EXPECT_TRUE(AnyVisible(image));
      // Only the pink bars and the divider are a single flat colour; everything else is drawn.
      if (id.art != Art::kPinkLong && id.art != Art::kPinkShort && id.art != Art::kDivider) {
        EXPECT_GE(DistinctColours(image), 3);
      }
    }
  }
}

TEST(Catalogue, DrawsTheSamePixelsEveryTime) {
  for (const PictureId id : {PictureId{Art::kMainSkin, 0}, PictureId{Art::kCardFace, 37},
                             PictureId{Art::kTip, 1}, PictureId{Art::kAppIcon, 0}}) {
    EXPECT_EQ(Render(id, 1.5), Render(id, 1.5)) << Name(id, 1.5).toStdString();
  }
}

TEST(Catalogue, NamesOutsideItRenderNull) {
  for (const PictureId id : {PictureId{Art::kNone, 0},
                             PictureId{Art::kNone, 1},
                             PictureId{Art::kRankFace, 2},
                             PictureId{Art::kRankFace, 18},
                             PictureId{Art::kCardFace, 0},
                             PictureId{Art::kCardFaceGrey, 55},
                             PictureId{Art::kLight, 0},
                             PictureId{Art::kLight, 3},
                             PictureId{Art::kCount, -1},
                             PictureId{Art::kCount, 21},
                             PictureId{Art::kMainButtonHover, 6},
                             PictureId{Art::kMainButtonPressed, 0},
                             PictureId{Art::kTip, 2},
                             PictureId{Art::kPercent, 103},
                             PictureId{Art::kChanceBar, -1},
                             PictureId{Art::kTurnNumber, 0},
                             PictureId{Art::kCheckName, 5},
                             PictureId{Art::kWarningLine, 3},
                             PictureId{Art::kMoreWarnings, 0},
                             PictureId{Art::kMoreWarnings, 100},
                             PictureId{Art::kRecordMark, 2},
                             PictureId{Art::kGlyph, 13},
                             PictureId{Art::kRoleWord, 3},
                             PictureId{Art::kRecordNote, 4},
                             PictureId{Art::kPageFaceGrey, 0},
                             PictureId{Art::kPageFacePressed, 3},
                             PictureId{static_cast<Art>(200), 1}}) {
    EXPECT_TRUE(Render(id, 1).isNull()) << Name(id, 1).toStdString();
  }
  EXPECT_TRUE(Render({Art::kMainSkin, 0}, 0).isNull());
}

TEST(CardFaces, AreAllDifferent) {
  std::vector<QImage> faces;
  for (int code = 1; code <= 54; ++code) faces.push_back(Render({Art::kCardFace, code}, 1));
  for (std::size_t a = 0; a < faces.size(); ++a) {
    for (std::size_t b = a + 1; b < faces.size(); ++b) {
      EXPECT_NE(faces[a], faces[b]) << "codes " << a + 1 << " and " << b + 1;
    }
  }
}

double Saturation(QRgb p) {
  return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
}

double MeanBrightness(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
  }
  return sum / (image.width() * image.height());
}

TEST(CardFaces, GreyFacesAreDimGreyVersionsOfTheirFaces) {
  for (int code = 1; code <= 54; ++code) {
    SCOPED_TRACE(code);
    const QImage face = Render({Art::kCardFace, code}, 2);
    const QImage grey = Render({Art::kCardFaceGrey, code}, 2);
    EXPECT_NE(face, grey);
    EXPECT_LT(MeanBrightness(grey), MeanBrightness(face) - 30);
    double most = 0;
    for (int y = 0; y < grey.height(); ++y) {
      for (int x = 0; x < grey.width(); ++x) most = std::max(most, Saturation(grey.pixel(x, y)));
    }
    EXPECT_LE(most, 10) << "a grey face keeps no colour";
    // The shape is kept: transparent corners stay transparent.
    EXPECT_EQ(qAlpha(grey.pixel(0, 0)), qAlpha(face.pixel(0, 0)));
  }
  // Still told apart from each other.
  EXPECT_NE(Render({Art::kCardFaceGrey, 1}, 1), Render({Art::kCardFaceGrey, 2}, 1));
}

TEST(CardFaces, RedSuitsAreRedAndBlackSuitsAreNot) {
  const auto reddest = [](const QImage& image) {
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        best = std::max(best, qRed(p) - std::max(qGreen(p), qBlue(p)));
      }
    }
    return best;
  };
  for (int code = 1; code <= 52; ++code) {
    const bool red = code % 4 == 2 || code % 4 == 0;  // hearts and diamonds
    const int r = reddest(Render({Art::kCardFace, code}, 1));
    if (red) {
      EXPECT_GT(r, 120) << code;
    } else {
      EXPECT_LT(r, 40) << code;
    }
  }
  EXPECT_GT(reddest(Render({Art::kCardFace, 54}, 1)), 120);
}

TEST(RankFaces, AreAllDifferent) {
  for (int a = 3; a <= 17; ++a) {
    for (int b = a + 1; b <= 17; ++b) {
      EXPECT_NE(Render({Art::kRankFace, a}, 1), Render({Art::kRankFace, b}, 1))
          << "ranks " << a << " and " << b;
    }
  }
}

TEST(Counts, AreAllDifferent) {
  for (int a = 0; a <= 20; ++a) {
    for (int b = a + 1; b <= 20; ++b) {
      EXPECT_NE(Render({Art::kCount, a}, 1), Render({Art::kCount, b}, 1)) << a << " " << b;
    }
  }
}

TEST(Lights, AreBallsWithClearCorners) {
  for (const qreal scale : kScales) {
    for (int index = 1; index <= 2; ++index) {
      SCOPED_TRACE(Name({Art::kLight, index}, scale).toStdString());
      const QImage light = Render({Art::kLight, index}, scale);
      const int w = light.width() - 1;
      const int h = light.height() - 1;
      for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
        EXPECT_EQ(qAlpha(light.pixel(corner)), 0);
      }
      const QRgb middle = light.pixel(light.width() / 2, light.height() / 2);
      EXPECT_EQ(qAlpha(middle), 255);
      EXPECT_GT(qRed(middle), 180);
      if (index == 1) {
        EXPECT_LT(qGreen(middle), 120) << "red";
      } else {
        EXPECT_GT(qGreen(middle), 150) << "yellow";
      }
    }
  }
}

}  // namespace
}  // namespace ddz::art
