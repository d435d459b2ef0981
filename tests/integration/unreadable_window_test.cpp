// A game window that cannot be read for a while mid-deal (minimised, or read black): the main
// window says why until it can be read again, the deal is never ended by what could not be read,
// and it is marked for the turns that may have gone by unseen.
#include <gtest/gtest.h>

#include <algorithm>

#include "deal_script.h"
#include "sample_deals.h"

namespace ddz::testing {
namespace {

struct Unreadable {
  const char* what;
  platform::ReadProblem shown;  // what the main window is told
  bool minimise;                // else the window reads black
};

class UnreadableWindowTest : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableWindowTest, TheDealWaitsIsMarkedAndEndsOnlyWhenItEnds) {
  const Unreadable c = GetParam();
  TrackerRig rig;
  const DealScript deal = FarmerDeal();
  const std::int64_t start = rig.clock.Now();
  const auto turn_at = [&](int t) {
    return start + 6 * kStartStateMs + static_cast<std::int64_t>(t) * kTurnMs;
  };
  // Turns 4 to 6 go by while the window cannot be read: the passes after the rocket (logged with
  // it) and a play.
  const std::int64_t from = turn_at(4);
  const std::int64_t to = turn_at(7);
  std::int64_t end = 0;
  for (auto& [at, picture] : TimedPictures(deal, start, &end)) {
    const bool hidden = !c.minimise && at >= from && at < to;
    rig.backend.timeline().Show(
        at,
        hidden ? Picture(picture.width(), picture.height(), platform::kBlack) : std::move(picture));
  }
  const auto unseen_marks = [](const DealModel& m) {
    return std::count_if(m.Warnings.begin(), m.Warnings.end(),
                         [](const guard::Warning& w) { return w.check == guard::Check::kUnseen; });
  };
  rig.clock.AdvanceTo(from + 10);
  const int first_unseen = rig.model().LogCount;
  if (c.minimise) rig.backend.SetMinimised(true);
  rig.clock.AdvanceTo(to - 10);
  EXPECT_TRUE(rig.resets.empty()) << "nothing ends the deal while it cannot be read";
  EXPECT_EQ(rig.display.Matching("ShowReadProblem"),
            std::vector<std::string>{"ShowReadProblem(" +
                                     std::to_string(static_cast<int>(c.shown)) + ")"});
  EXPECT_EQ(unseen_marks(rig.model()), 0) << "marked once reading works again";
  EXPECT_EQ(rig.model().LogCount, first_unseen) << "nothing is read meanwhile";
  rig.backend.SetMinimised(false);
  rig.clock.AdvanceTo(end);

  EXPECT_EQ(rig.display.Matching("ShowReadProblem").back(), "ShowReadProblem(0)");
  ASSERT_FALSE(rig.resets.empty());
  const DealModel& ended = rig.resets.front().model;
  EXPECT_NE(rig.resets.front().reason, DealEnd::kReadError);
  EXPECT_GT(ended.LogCount, first_unseen) << "turns after the gap were followed";
  EXPECT_EQ(unseen_marks(ended), 1);
  const auto unseen =
      std::find_if(ended.Warnings.begin(), ended.Warnings.end(),
                   [](const guard::Warning& w) { return w.check == guard::Check::kUnseen; });
  ASSERT_NE(unseen, ended.Warnings.end());
  EXPECT_EQ(unseen->turn, first_unseen) << "from the first turn that could not be seen";
}

INSTANTIATE_TEST_SUITE_P(
    MinimisedOrBlack, UnreadableWindowTest,
    ::testing::Values(Unreadable{"minimised", platform::ReadProblem::kNotShown, true},
                      Unreadable{"black", platform::ReadProblem::kAllBlack, false}),
    [](const ::testing::TestParamInfo<Unreadable>& param) {
      return std::string(param.param.what);
    });

}  // namespace
}  // namespace ddz::testing
