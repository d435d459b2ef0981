// Scenes: which image takes a press, and which rectangles a host must repaint.
#include "scene/scene.h"

#include <gtest/gtest.h>

namespace ddz::testing {
namespace {

using scene::Art;
using scene::Rect;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() : s({100, 50}, {Art::kNone, 0}) {
    low = s.Add("low", 0, {10, 10}, {Art::kLight, 1}, true);   // 14 x 14
    high = s.Add("high", 0, {15, 15}, {Art::kStar, 0}, true);  // 12 x 12
    hidden = s.Add("hidden", 0, {0, 0}, {Art::kStar, 0}, false);
    s.TakeDamage();
  }
  scene::Scene s;
  scene::ImageId low = 0, high = 0, hidden = 0;
};

TEST_F(SceneTest, APressGoesToTheTopmostShownImage) {
  EXPECT_EQ(s.TopmostAt({16, 16}), high);
  EXPECT_EQ(s.TopmostAt({11, 11}), low);
  EXPECT_EQ(s.TopmostAt({2, 2}), std::nullopt) << "a hidden image takes no press";
  EXPECT_EQ(s.TopmostAt({23, 12}), low);
  EXPECT_EQ(s.TopmostAt({24, 12}), std::nullopt) << "right and bottom edges are outside";
  EXPECT_EQ(s.TopmostAt({26, 26}), high);
  EXPECT_EQ(s.TopmostAt({27, 27}), std::nullopt);
  s.SetShown(high, false);
  EXPECT_EQ(s.TopmostAt({16, 16}), low);
}

TEST_F(SceneTest, OnlyChangedRectanglesAreRepainted) {
  EXPECT_TRUE(s.TakeDamage().empty());
  s.SetShown(low, true);                   // no change
  s.SetPicture(hidden, {Art::kLight, 2});  // not shown: nothing to repaint
  EXPECT_TRUE(s.TakeDamage().empty());
  s.SetShown(low, false);
  EXPECT_EQ(s.TakeDamage(), (std::vector<Rect>{{10, 10, 24, 24}}));
  s.MoveTo(high, {80, 40});  // the old place and the new, clipped at the edge
  EXPECT_EQ(s.TakeDamage(), (std::vector<Rect>{{15, 15, 27, 27}, {80, 40, 92, 50}}));
  s.MoveTo(high, {80, 60});  // wholly below the scene: only the old place
  EXPECT_EQ(s.TakeDamage(), (std::vector<Rect>{{80, 40, 92, 50}}));
}

TEST_F(SceneTest, TheFirstPaintCoversTheWholeScene) {
  scene::Scene fresh({30, 20}, {Art::kNone, 0});
  fresh.Add("a", 0, {1, 1}, {Art::kStar, 0}, true);
  EXPECT_EQ(fresh.TakeDamage(), (std::vector<Rect>{{0, 0, 30, 20}}));
  EXPECT_TRUE(fresh.TakeDamage().empty());
}

TEST_F(SceneTest, ImagesAreFoundByNameAndIndex) {
  EXPECT_EQ(s.Find("high"), high);
  EXPECT_EQ(s.Find("high", 1), std::nullopt);
  EXPECT_THROW(s.Get("nothing"), std::logic_error);
  s.SetTooltip(high, "tip");
  EXPECT_EQ(s.TooltipAt({16, 16}), "tip");
  EXPECT_EQ(s.TooltipAt({11, 11}), "");
}

TEST_F(SceneTest, ANameAndIndexAlreadyHeldIsRefusedAndTheSceneStaysAsItWas) {
  EXPECT_THROW(s.Add("high", 0, {60, 30}, {Art::kLight, 2}, true), std::logic_error);
  EXPECT_EQ(s.images().size(), 3u);
  EXPECT_EQ(s.Get("high"), high);
  EXPECT_EQ(s.image(high).pos, (scene::Point{15, 15}));
  EXPECT_TRUE(s.TakeDamage().empty()) << "a refused image paints nothing";
  // The same name at another index is another image.
  const scene::ImageId other = s.Add("high", 1, {60, 30}, {Art::kLight, 2}, true);
  EXPECT_EQ(s.Get("high", 1), other);
}

}  // namespace
}  // namespace ddz::testing
