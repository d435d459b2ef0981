// The host paints what the scene says, at the screen's scale, and repaints only what changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "art/catalogue.h"
#include "host_test_support.h"
#include "test_scene_window.h"

namespace ddz::ui::test {
namespace {

using scene::Art;

// What a person should see at each device pixel, worked out one pixel at a time from the
// catalogue's pictures: the topmost shown image whose picture is opaque there, else the one
// below it, down to the background. Pixels where a picture is partly transparent blend and are
// left unchecked.
struct Expected {
  QImage colours;
  std::vector<bool> known;
};

Expected ExpectedPixels(const scene::Scene& scene, int scale) {
  const int width = scene.size().width * scale;
  const int height = scene.size().height * scale;
  Expected out{QImage(width, height, QImage::Format_RGB32),
               std::vector<bool>(static_cast<size_t>(width * height), false)};
  std::vector<const scene::SceneImage*> layers;
  for (const scene::SceneImage& image : scene.images()) {
    if (image.shown && scene::IsValid(image.picture)) layers.push_back(&image);
  }
  const QImage background = art::Render(scene.background(), scale);
  std::vector<QImage> pictures;
  for (const scene::SceneImage* image : layers)
    pictures.push_back(art::Render(image->picture, scale));

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::optional<QRgb> colour;
      bool blended = false;
      for (size_t i = layers.size(); i-- > 0 && !colour && !blended;) {
        const scene::SceneImage& image = *layers[i];
        const scene::Size natural = scene::PictureSize(image.picture);
        const int px = x - image.pos.x * scale;
        const int py = y - image.pos.y * scale;
        if (px < 0 || py < 0 || px >= std::min(image.size.width, natural.width) * scale ||
            py >= std::min(image.size.height, natural.height) * scale) {
          continue;
        }
        const QRgb p = pictures[i].pixel(px, py);
        if (qAlpha(p) == 255) colour = p;
        blended = qAlpha(p) != 0 && qAlpha(p) != 255;
      }
      if (!colour && !blended && qAlpha(background.pixel(x, y)) == 255)
        colour = background.pixel(x, y);
      if (colour) {
        out.colours.setPixel(x, y, *colour);
        out.known[static_cast<size_t>(y * width + x)] = true;
      }
    }
  }
  return out;
}

// Describes the first few differences between the screen and what is expected.
std::string Differences(const QImage& screen, const Expected& expected) {
  if (screen.size() != expected.colours.size()) return "the window's size differs";
  std::string out;
  int count = 0;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      if (!expected.known[static_cast<size_t>(y * screen.width() + x)]) continue;
      const QRgb want = expected.colours.pixel(x, y) & 0xffffff;
      const QRgb got = screen.pixel(x, y) & 0xffffff;
      if (want == got) continue;
      if (++count <= 5) {
        out += "(" + std::to_string(x) + "," + std::to_string(y) + ") want " +
               std::to_string(want) + " got " + std::to_string(got) + "; ";
      }
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ: " + out;
}

class SceneWidgetPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowAndWait(widget_));
    scale_ = widget_.devicePixelRatioF();
    if (scale_ != std::floor(scale_)) GTEST_SKIP() << "pixel checks need a whole scale";
  }

  TestSceneWindow window_;
  QtClock clock_;
  RecordingSceneWidget widget_{window_, clock_, TaskBarEntry::kOwn};
  qreal scale_ = 1;
};

struct SceneChange {
  std::string name;
  std::function<void(TestSceneWindow&)> apply;
};

TEST_F(SceneWidgetPaint, TheScreenShowsTheSceneThroughEachChange) {
  const std::vector<SceneChange> changes = {
      {"as built", [](TestSceneWindow&) {}},
      {"a card hidden, the face above it stays",
       [](TestSceneWindow& w) { w.scene().SetShown(w.card, false); }},
      {"the hidden rank shown",
       [](TestSceneWindow& w) { w.scene().SetShown(w.hidden_rank, true); }},
      {"the light re-pictured",
       [](TestSceneWindow& w) {
         w.scene().SetPicture(w.light, {Art::kLight, 2});
       }},
      {"the star moved below the bottom edge",
       [](TestSceneWindow& w) {
         w.scene().MoveTo(w.star, {100, 639});
       }},
      {"the count moved up into full view",
       [](TestSceneWindow& w) {
         w.scene().MoveTo(w.edge_count, {70, 400});
       }},
      // One paint of a region of several rectangles, as a play's changes across the board give.
      {"a card, a light and the rank changed together",
       [](TestSceneWindow& w) {
         w.scene().SetPicture(w.card, {Art::kCardFace, 7});
         w.scene().SetPicture(w.light, {Art::kLight, 0});
         w.scene().SetShown(w.hidden_rank, false);
       }},
  };
  const int scale = static_cast<int>(scale_);
  QImage before;
  for (const SceneChange& change : changes) {
    SCOPED_TRACE(change.name);
    const size_t paints = widget_.paints.size();
    change.apply(window_);
    if (change.name != "as built") {
      ASSERT_TRUE(WaitForPaint(widget_, paints));
    }
    const Expected expected = ExpectedPixels(window_.scene(), scale);
    // Each change must show on screen, or the check could not tell a host that ignores it.
    EXPECT_NE(expected.colours, before);
    before = expected.colours;
    const QImage screen = GrabFromScreen(widget_);
    EXPECT_EQ(screen.size(), QSize(161 * scale, 634 * scale));
    EXPECT_EQ(Differences(screen, expected), "");
  }
}

TEST_F(SceneWidgetPaint, PicturesAreRenderedAtTheScreensScale) {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  const qreal wanted = factor != nullptr ? QByteArray(factor).toDouble() : 1.0;
  EXPECT_EQ(scale_, wanted);
  const QImage screen = GrabFromScreen(widget_);
  EXPECT_EQ(screen.size(), QSize(161, 634) * scale_);
  // The card's cell, pixel for pixel the picture rendered for this scale where it is opaque, up
  // to where the grey face covers it.
  const scene::SceneImage& card = window_.scene().image(window_.card);
  const QImage picture = art::Render(card.picture, scale_);
  ASSERT_EQ(picture.size(), QSize(36, 48) * scale_);
  const QPoint corner = QPoint(card.pos.x, card.pos.y) * scale_;
  int opaque = 0;
  int differing = 0;
  for (int y = 0; y < 30 * scale_; ++y) {
    for (int x = 0; x < 20 * scale_; ++x) {
      const QRgb want = picture.pixel(x, y);
      if (qAlpha(want) != 255) continue;
      ++opaque;
      if ((screen.pixel(corner + QPoint(x, y)) & 0xffffff) != (want & 0xffffff)) ++differing;
    }
  }
  EXPECT_GT(opaque, 0);
  EXPECT_EQ(differing, 0) << "of " << opaque << " opaque pixels";
}

TEST_F(SceneWidgetPaint, OnlyWhatChangedIsRepainted) {
  const auto rect_of = [this](scene::ImageId id) {
    const scene::Rect r = window_.scene().image(id).bounds();
    return QRect(r.left, r.top, r.width(), r.height());
  };
  struct Case {
    std::string name;
    std::function<void()> apply;
    QRegion expected;
  };
  const std::vector<Case> cases = {
      {"shown flag", [&] { window_.scene().SetShown(window_.light, false); },
       rect_of(window_.light)},
      {"picture",
       [&] {
         window_.scene().SetPicture(window_.card, {Art::kCardFace, 6});
       },
       rect_of(window_.card)},
      {"move",
       [&] {
         window_.scene().MoveTo(window_.star, {40, 300});
       },
       QRegion(rect_of(window_.star)) + QRect(40, 300, 12, 12)},
      {"move off the bottom edge",
       [&] {
         window_.scene().MoveTo(window_.edge_count, {70, 639});
       },
       QRect(70, 624, 20, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t paints = widget_.paints.size();
    c.apply();
    ASSERT_TRUE(WaitForPaint(widget_, paints));
    QApplication::processEvents();
    ASSERT_EQ(widget_.paints.size(), paints + 1);
    EXPECT_EQ(widget_.paints.back(), c.expected);
  }
}

TEST_F(SceneWidgetPaint, AScaleChangeRendersThePicturesAnew) {
  // Draw once at the screen's scale, then into a pixmap of another scale: the pictures must be
  // rendered again for it, not stretched from the screen's.
  const qreal other = scale_ == 1 ? 2 : 1;
  QPixmap pixmap(QSize(161, 634) * other);
  pixmap.setDevicePixelRatio(other);
  widget_.render(&pixmap);
  const QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  const Expected expected = ExpectedPixels(window_.scene(), static_cast<int>(other));
  EXPECT_EQ(Differences(drawn, expected), "");
}

}  // namespace
}  // namespace ddz::ui::test
