// The count strip on its own: what it shows of hand-made deals (each rank's cards still out, dim
// at none, marked when the whole rank is out; the opponents' counts and the landlord), a reset,
// and its two buttons through the pointer.
#include "strip/strip_window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "button_points.h"
#include "clock/virtual_clock.h"
#include "fake_window_host.h"

namespace ddz::testing {
namespace {

using namespace strip;
using scene::Art;
using scene::PictureId;
namespace lay = layout::strip_window;

constexpr scene::Point kOnClose = OnButton(lay::kButtons, lay::kClose);
constexpr scene::Point kOnDock = OnButton(lay::kButtons, lay::kDock);

// A deal whose own hand is read: the seats' counts and landlord as given, and of each rank in
// `seen` that many cards struck (the own hand and the opponents' plays).
DealModel DealWith(std::map<CardRank, int> seen, int landlord, std::array<int, 3> left) {
  DealModel m;
  m.Phase = DealPhase::kHandRead;
  m.LandlordSeat = landlord;
  m.CardsLeft = left;
  for (const auto& [rank, n] : seen) {
    if (rank >= kSmallJokerRank) {
      if (n > 0) m.Unseen[rank == kSmallJokerRank ? kSmallJoker : kBigJoker] = false;
      continue;
    }
    for (int k = 0; k < n; ++k) m.Unseen[static_cast<std::size_t>(LowestCodeOf(rank) + k)] = false;
  }
  return m;
}

class StripWindowTest : public ::testing::Test, public hover::CloseRequests {
 protected:
  StripWindowTest() {
    host.position = {300, 700};
    window.SetDeal(model);
    window.AttachHost(host);
    window.SetDockAction([this] { ++docks; });
    window.AddTimersTo(clock);
    window.Load();
  }
  void CloseWindow(hover::SkinnedWindow& closed) override {
    EXPECT_EQ(&closed, &window);
    ++closes;
  }
  const scene::SceneImage& Image(const char* name, int index) {
    return window.scene().image(window.scene().Get(name, index));
  }
  PictureId Picture(const char* name, int index) { return Image(name, index).picture; }
  // The pointer at `p` of the strip, as a host hands it in, and a hover tick after.
  void MoveTo(scene::Point p) {
    host.cursor = {host.position.x + p.x, host.position.y + p.y};
    window.OnMouseMove(p);
    clock.Advance(lay::kHover.interval_ms);
  }

  DealModel model;
  FakeWindowHost host;
  VirtualClock clock;
  StripWindow window{*this};
  int closes = 0;
  int docks = 0;
};

TEST_F(StripWindowTest, EachRankShowsHowManyOfItsCardsAreStillOut) {
  // Of the 3s none seen (all four out, marked); of the 4s one; of the 10s all four (none out,
  // dim); the small joker seen, the big one not (out, marked as a whole rank of one).
  model = DealWith({{4, 1}, {10, 4}, {kSmallJokerRank, 1}, {15, 2}}, 1, {17, 20, 17});
  window.ShowCounts();
  const std::pair<CardRank, PictureId> expected[] = {
      {3, {Art::kRankWhole, 4}},
      {4, {Art::kRankLeft, 3}},
      {10, {Art::kRankLeft, 0}},
      {15, {Art::kRankLeft, 2}},
      {14, {Art::kRankWhole, 4}},
      {kSmallJokerRank, {Art::kRankLeft, 0}},
      {kBigJokerRank, {Art::kRankWhole, 1}},
  };
  for (const auto& [rank, picture] : expected) {
    EXPECT_EQ(Picture(kImgLeft, rank), picture) << "rank " << rank;
  }
  EXPECT_EQ(Image(kImgLeft, 4).tooltip, "4：还有 3 张没露面");
  EXPECT_EQ(Image(kImgLeft, 10).tooltip, "10：都露面了");
  // Each column stands under its rank's face, the big joker's leftmost and the threes' last.
  for (int column = 0; column < lay::kColumns; ++column) {
    const int rank = lay::RankOfColumn(column);
    EXPECT_EQ(Picture(kImgFace, rank), (PictureId{Art::kSmallRankFace, rank}));
    EXPECT_EQ(Image(kImgLeft, rank).pos, lay::LeftCell(column));
    EXPECT_LT(Image(kImgFace, rank).pos.y, Image(kImgLeft, rank).pos.y);
  }
  EXPECT_LT(Image(kImgFace, kBigJokerRank).pos.x, Image(kImgFace, 3).pos.x);
}

TEST_F(StripWindowTest, TheEndsShowTheOpponentsCountsWithTheLandlordMarked) {
  const struct {
    int landlord;
    std::array<int, 3> left;
  } cases[] = {{1, {17, 20, 17}}, {2, {5, 3, 0}}, {0, {20, 17, 17}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("landlord " + std::to_string(c.landlord));
    model = DealWith({}, c.landlord, c.left);
    window.ShowCounts();
    for (const int seat : {1, 2}) {
      EXPECT_EQ(Picture(kImgCount, seat),
                (PictureId{Art::kCount, c.left[static_cast<std::size_t>(seat)]}));
      EXPECT_EQ(Image(kImgLandlord, seat).shown, seat == c.landlord);
    }
  }
  // The left-hand opponent's end is the left one.
  EXPECT_LT(Image(kImgCount, 2).pos.x, Image(kImgFace, kBigJokerRank).pos.x);
  EXPECT_GT(Image(kImgCount, 1).pos.x, Image(kImgFace, 3).pos.x);
}

TEST_F(StripWindowTest, ItShowsTheRanksOnceTheHandIsReadAndIsEmptiedByAReset) {
  const auto numbers_shown = [this] {
    int n = 0;
    for (int rank = 3; rank <= 17; ++rank) n += Picture(kImgLeft, rank) != PictureId{} ? 1 : 0;
    return n;
  };
  EXPECT_EQ(numbers_shown(), 0) << "no deal yet";
  model = DealWith({}, 2, {17, 17, 20});
  model.Phase = DealPhase::kLandlordFound;
  window.ShowCounts();
  EXPECT_EQ(numbers_shown(), 0) << "the own hand is not read: every card would count as out";
  EXPECT_EQ(Picture(kImgCount, 2), (PictureId{Art::kCount, 20}));
  model.Phase = DealPhase::kHandRead;
  window.ShowCounts();
  EXPECT_EQ(numbers_shown(), 15);
  window.InitCounts();
  EXPECT_EQ(numbers_shown(), 0);
  for (const int seat : {1, 2}) {
    EXPECT_EQ(Picture(kImgCount, seat), PictureId{});
    EXPECT_FALSE(Image(kImgLandlord, seat).shown);
  }
}

TEST_F(StripWindowTest, TheDockMarkShowsAndTakesPressesOnlyWhileUndocked) {
  window.ShowDocked(true);
  MoveTo(kOnDock);
  EXPECT_FALSE(Image(kImgButton, lay::kDock).shown);
  EXPECT_FALSE(Image(kImgMouseOn, lay::kDock).shown) << "a hover face over no mark";
  window.OnPress(kOnDock);
  window.OnRelease(kOnDock);
  EXPECT_EQ(docks, 0);
  EXPECT_EQ(host.drags, 1) << "docked, the mark's place is the title strip's: a drag";

  window.ShowDocked(false);
  MoveTo(kOnDock);
  EXPECT_TRUE(Image(kImgButton, lay::kDock).shown);
  EXPECT_TRUE(Image(kImgMouseOn, lay::kDock).shown);
  window.OnPress(kOnDock);
  clock.Advance(lay::kHover.interval_ms);
  EXPECT_TRUE(Image(kImgMouseDown, lay::kDock).shown);
  EXPECT_FALSE(Image(kImgMouseOn, lay::kDock).shown);
  window.OnRelease(kOnDock);
  EXPECT_EQ(docks, 1);
  EXPECT_FALSE(Image(kImgMouseDown, lay::kDock).shown);

  MoveTo(kOnClose);
  window.OnPress(kOnClose);
  window.OnRelease(kOnClose);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace ddz::testing
