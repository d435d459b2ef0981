// What the artwork tests share: every picture of the catalogue, the scales a desktop uses, and
// pixel look-ups in window coordinates.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <vector>

#include "art/catalogue.h"
#include "scene/picture_id.h"

namespace ddz::art::testing {

inline const std::vector<qreal> kScales{1, 1.25, 1.5, 2};

// Every picture the catalogue has: each role with each index PictureSize accepts, and index 0
// alone for the roles of one picture (which take any index).
inline std::vector<scene::PictureId> AllPictures() {
  std::vector<scene::PictureId> ids;
  for (int art = 0; art <= static_cast<int>(scene::kLastArt); ++art) {
    if (scene::IsValid({static_cast<scene::Art>(art), -1000})) {
      ids.push_back({static_cast<scene::Art>(art), 0});
      continue;
    }
    for (int index = -1; index <= scene::kLastPictureIndex + 1; ++index) {
      const scene::PictureId id{static_cast<scene::Art>(art), index};
      if (scene::IsValid(id)) ids.push_back(id);
    }
  }
  return ids;
}

// The device pixels a window rectangle covers whole at `scale`.
inline QRect DeviceInside(const QRect& window, qreal scale) {
  const int left = static_cast<int>(std::ceil(window.left() * scale));
  const int top = static_cast<int>(std::ceil(window.top() * scale));
  const int right = static_cast<int>(std::floor((window.right() + 1) * scale));
  const int bottom = static_cast<int>(std::floor((window.bottom() + 1) * scale));
  return {left, top, right - left, bottom - top};
}

// A part of the skin at an integer scale, the same size as a picture drawn there.
inline QImage SkinAt(const QRect& window, int scale) {
  QImage skin = Render({scene::Art::kMainSkin, 0}, scale);
  return skin.copy(window.left() * scale, window.top() * scale, window.width() * scale,
                   window.height() * scale);
}

// The skins' plain colours that pictures stand on: the window's blue, the panel, the title strip.
inline const QRgb kWindowBlue = qRgb(58, 110, 165);
inline const QRgb kPanel = qRgb(47, 92, 141);
inline const QRgb kTitleStrip = qRgb(40, 80, 126);

// Every pixel of `area` of `image` is `colour`.
inline ::testing::AssertionResult AllOf(const QImage& image, const QRect& area, QRgb colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != colour) {
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                             << image.pixel(x, y) << ", not " << colour;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

inline QRgb Pixel(const QImage& image, int x, int y) {
  return image.pixel(x, y);
}

}  // namespace ddz::art::testing
