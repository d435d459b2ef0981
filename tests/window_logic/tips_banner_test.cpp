// The tips banner's roll and the star's blink, and how a deal stops and a reset restarts them.
#include <gtest/gtest.h>

#include "board/main_scene.h"
#include "counter_app_rig.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

using board::kImgStar;
using board::kImgTips;
using scene::Art;

// Drives the whole counter app on a virtual clock and reads the banner's and star's images back
// from its scene. Two timers make the roll: one swaps the tip and drops it below the window every
// five seconds, the other lifts it a pixel at a time to its resting place. Times given to
// AdvanceTo are absolute, so the expected values follow from the moment a timer was last started.
class TipsTest : public ::testing::Test {
 protected:
  board::TipsBanner& tips() { return rig.app.main_window().tips(); }
  DealDisplay& board() { return rig.app.main_window().board(); }
  int TipTop() const { return rig.PosOf(kImgTips).y; }
  CounterAppRig rig;
};

TEST_F(TipsTest, TheFirstTipRestsAtStartUpAndTheNextRollsInAfterFiveSeconds) {
  EXPECT_EQ(rig.PictureOf(kImgTips), (scene::PictureId{Art::kTip, 0}));
  EXPECT_EQ(rig.PosOf(kImgTips), (scene::Point{18, 618}));
  EXPECT_EQ(rig.scene.image(rig.scene.Get(kImgTips)).size, (scene::Size{142, 13}));
  rig.clock.AdvanceTo(4999);
  EXPECT_EQ(rig.PictureOf(kImgTips), (scene::PictureId{Art::kTip, 0}));
  rig.clock.AdvanceTo(5000);
  EXPECT_EQ(rig.PictureOf(kImgTips), (scene::PictureId{Art::kTip, 1}));
  EXPECT_EQ(TipTop(), 639) << "the new tip starts out of sight, below the window";
  EXPECT_TRUE(rig.scene.TakeDamage().size() > 0);
}

TEST_F(TipsTest, ARollTakes22TicksOf20Milliseconds) {
  rig.clock.AdvanceTo(5000);
  for (int tick = 1; tick <= 21; ++tick) {
    rig.clock.Advance(20);
    // One pixel a tick: tick 1 gives 638 and tick 21 gives 618, the resting place. The timer still
    // runs then, since it takes one more tick to switch itself off.
    EXPECT_EQ(TipTop(), 639 - tick) << "tick " << tick;
  }
  EXPECT_TRUE(tips().tmrTipMove.enabled);
  rig.clock.Advance(20);  // the stopping tick
  EXPECT_FALSE(tips().tmrTipMove.enabled);
  EXPECT_EQ(TipTop(), 618);
  rig.clock.AdvanceTo(10000);
  EXPECT_EQ(rig.PictureOf(kImgTips), (scene::PictureId{Art::kTip, 0})) << "two tips alternate";
}

TEST_F(TipsTest, AGameStartDuringARollLetsItFinishAndStartsNoOther) {
  // Five ticks into the roll that began at 5000, with the tip at 634.
  rig.clock.AdvanceTo(5100);
  board().StopTips();
  // 5000 plus 22 ticks of 20 ms: the stop leaves the move timer running until the tip is in place.
  rig.clock.AdvanceTo(5440);
  EXPECT_EQ(TipTop(), 618);
  EXPECT_FALSE(tips().tmrTipMove.enabled);
  rig.clock.AdvanceTo(30000);
  EXPECT_EQ(rig.PictureOf(kImgTips), (scene::PictureId{Art::kTip, 1}));
  EXPECT_EQ(TipTop(), 618);
}

TEST_F(TipsTest, AResetTwoSecondsAfterAGameStartRollsFiveSecondsAfterTheReset) {
  rig.clock.AdvanceTo(6000);
  board().StopTips();
  rig.clock.AdvanceTo(8000);
  board().StartTips();
  // The wait is counted afresh from the restart at 8000, so the old rhythm's roll at 10000 must
  // not come.
  rig.clock.AdvanceTo(12999);
  EXPECT_EQ(rig.PictureOf(kImgTips), (scene::PictureId{Art::kTip, 1}));
  rig.clock.AdvanceTo(13000);
  EXPECT_EQ(rig.PictureOf(kImgTips), (scene::PictureId{Art::kTip, 0}));
  EXPECT_EQ(TipTop(), 639);
}

TEST_F(TipsTest, TheStarBlinksWhileIdleAndIsHiddenForAWholeDeal) {
  EXPECT_TRUE(rig.Shown(kImgStar));
  rig.clock.AdvanceTo(300);
  EXPECT_FALSE(rig.Shown(kImgStar));
  rig.clock.AdvanceTo(600);
  EXPECT_TRUE(rig.Shown(kImgStar));

  // A real deal: the table stops the tips; the deal's end resets and restarts them.
  rig.ShowGameWindow();
  rig.clock.AdvanceTo(1000);
  const DealScript deal = LandlordDeal();
  const std::int64_t start = rig.clock.Now();
  std::int64_t end = 0;
  for (auto& [at, picture] : TimedPictures(deal, start, &end)) {
    rig.backend.timeline().Show(at, std::move(picture));
  }
  // Without this flag the idle time before the table appears would be taken for the reset.
  bool stopped = false;
  std::int64_t reset_at = 0;
  while (rig.clock.Now() < end) {
    rig.clock.Advance(10);
    const DealModel& m = rig.app.model();
    if (m.TableSeen()) {
      stopped = true;
      EXPECT_FALSE(rig.Shown(kImgStar)) << "at " << rig.clock.Now();
      EXPECT_FALSE(tips().tmrTipInterval.enabled);
    } else if (stopped) {
      reset_at = rig.clock.Now();
      break;
    }
  }
  ASSERT_TRUE(stopped);
  ASSERT_GT(reset_at, 0) << "the deal's end reset the counter";
  // The reset happened in the last 10 ms step; the star's first tick comes 300 ms after it.
  EXPECT_FALSE(rig.Shown(kImgStar));
  EXPECT_TRUE(tips().tmrStar.enabled);
  // With reset_at 20000 the reset fell after 19990 and the star's tick falls after 20290, so it is
  // still hidden at 20289 and shown by 20300.
  rig.clock.AdvanceTo(reset_at - 10 + 299);
  EXPECT_FALSE(rig.Shown(kImgStar));
  rig.clock.AdvanceTo(reset_at + 300);
  EXPECT_TRUE(rig.Shown(kImgStar));
}

}  // namespace
}  // namespace ddz::testing
