// The insight window on its own: what it shows of a hand-made deal against the figures the
// inference gives for it, the warnings' rows, a reset, and the close button through the pointer.
#include "insight_window/insight_window.h"

#include <gtest/gtest.h>

#include <string>

#include "button_points.h"
#include "clock/virtual_clock.h"
#include "fake_window_host.h"
#include "game/warning_words.h"

namespace ddz::testing {
namespace {

using namespace insight_window;
using scene::Art;
using scene::PictureId;

// Checks the insight window by reading the pictures and tooltips out of its scene. The first tests
// take the figure helpers alone; the rest share a fixture holding the deal model, a fake host, a
// virtual clock and the window. A test changes the model, calls ShowInsight and compares the
// images with what is expected, in part with figures inferred afresh from the same model. Changing
// the model alone does not redraw the window.
constexpr scene::Point kOnClose = OnButton(insight_layout::kButtons, insight_layout::kClose);

// Indexes 0 to 100 are whole percents, rounded and clamped, so 0.005 gives 1 and 1.2 gives 100.
// Two more cover the ends: 101 for a chance above zero but under half a percent, 102 for one from
// 99.5% up to but short of certain. BarIndex has no such extras and holds uncertain chances
// between 1 and 99.
TEST(InsightFigures, ChancesShowAsWholePercentsThatNeverClaimACertaintyTheyAreNot) {
  const std::pair<double, int> cases[] = {
      {0, 0},      {-0.1, 0},    {0.0049, 101}, {0.005, 1}, {0.42, 42},
      {0.994, 99}, {0.995, 102}, {0.9999, 102}, {1, 100},   {1.2, 100},
  };
  for (const auto& [p, index] : cases) EXPECT_EQ(PercentIndex(p), index) << p;
  EXPECT_EQ(BarIndex(0.001), 1) << "a sliver for a chance below 1%";
  EXPECT_EQ(BarIndex(0.999), 99) << "never full unless certain";
  EXPECT_EQ(BarIndex(0.5), 50);
}

// The rocket is ranked 17, so at 0.5 it comes before the bomb of 9, and at 0.25 the 12 comes
// before the 5. Ranks with no chance are left out, which is why an empty insight gives an empty
// list.
TEST(InsightFigures, ChancesAreTheLikeliestFirstTheHigherRankAmongEquals) {
  OpponentInsight hand;
  hand.bomb[5] = 0.25;
  hand.bomb[9] = 0.5;
  hand.bomb[12] = 0.25;
  hand.rocket = 0.5;
  EXPECT_EQ(ChancesOf(hand), (std::vector<Chance>{{17, 0.5}, {9, 0.5}, {12, 0.25}, {5, 0.25}}));
  EXPECT_TRUE(ChancesOf(OpponentInsight{}).empty());
}

// The left-hand opponent (seat 2) is the landlord with the base cards 2 (code 50), 9 (25) and the
// small joker; the right-hand one (seat 1) had the first turn and holds the face-up ace (45).
// The own hand is every 3, 4, 5 and 6 and the 7♦ (17 cards), so the opponents hold the rest.
DealModel ReadyDeal() {
  DealModel m;
  m.Phase = DealPhase::kHandRead;
  m.LandlordSeat = 2;
  m.FirstTurnSeat = 1;
  m.KnownCards = {45, 50, 25, kSmallJoker};
  for (CardCode code = 1; code <= 17; ++code) m.Unseen[static_cast<std::size_t>(code)] = false;
  m.CardsLeft = {17, 17, 20};
  return m;
}

// The fixture is itself the window's CloseRequests, so a close ends up as a count here and the
// window stays usable for the next gesture.
class InsightWindowTest : public ::testing::Test, public hover::CloseRequests {
 protected:
  // The deal and the host are handed over before Load. The hover timer has to be added to the
  // clock by hand, or advancing the clock would run no hover ticks.
  InsightWindowTest() {
    host.position = {176, 8};
    window.SetDeal(model);
    window.AttachHost(host);
    clock.Add(window.hover().tmrPOS, [this] { window.hover().OnTick(); });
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
  // Every image of the window that shows a picture.
  int PicturesShown() {
    int n = 0;
    for (const scene::SceneImage& image : window.scene().images()) {
      // The close button is left out because it belongs to the window and not to the deal. An
      // empty window then counts 1, for its no-warning words.
      n += image.shown && image.picture.art != Art::kNone && image.name != kImgClose ? 1 : 0;
    }
    return n;
  }

  // The window goes on reading this object after SetDeal, so tests assign to it in place and need
  // no second SetDeal.
  DealModel model;
  FakeWindowHost host;
  VirtualClock clock;
  InsightWindow window{*this};
  int closes = 0;
};

TEST_F(InsightWindowTest, BeforeTheHandIsReadItShowsNoFiguresAndNoWarnings) {
  EXPECT_EQ(PicturesShown(), 1);  // the words that say nothing is amiss
  EXPECT_EQ(Picture(kImgWarnTurn, 0), (PictureId{Art::kNoWarning, 0}));
  // The title's tooltip: short lines, in Chinese alone.
  const std::string& model_words = Image(kImgTitle, 0).tooltip;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i <= model_words.size(); ++i) {
    if (i < model_words.size() && model_words[i] != '\n') {
      EXPECT_FALSE(model_words[i] >= 'a' && model_words[i] <= 'z') << model_words;
      continue;
    }
    EXPECT_LE(i - line_start, 20u * 3) << "a line of at most 20 characters";
    line_start = i + 1;
  }
}

TEST_F(InsightWindowTest, EachColumnShowsWhatTheInferenceGivesForItsSeat) {
  model = ReadyDeal();
  window.ShowInsight();
  const std::optional<Insight> insight = Infer(SnapshotOf(model));
  ASSERT_TRUE(insight);
  for (const int seat : {1, 2}) {
    SCOPED_TRACE("seat " + std::to_string(seat));
    const OpponentInsight& hand = insight->opponents[static_cast<std::size_t>(seat - 1)];
    EXPECT_EQ(Image(kImgLandlord, seat).shown, seat == 2);
    EXPECT_EQ(Picture(kImgCount, seat), (PictureId{Art::kCount, seat == 2 ? 20 : 17}));
    for (int k = 0; k < insight_layout::kKnownSlots; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      const PictureId expected = slot < hand.known.size()
                                     ? PictureId{Art::kSmallRankFace, CardRankOf(hand.known[slot])}
                                     : PictureId{};
      EXPECT_EQ(Picture(kImgKnown, ColumnIndex(seat, k)), expected) << "known " << k;
    }
    const std::vector<Chance> chances = ChancesOf(hand);
    ASSERT_GE(chances.size(), 1u);
    for (int k = 0; k < insight_layout::kChanceSlots; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      if (slot < chances.size()) {
        // The rocket shows as the two jokers together, a bomb as its rank's face.
        const PictureId face = chances[slot].rank == kBigJokerRank
                                   ? PictureId{Art::kRocketFace, 0}
                                   : PictureId{Art::kSmallRankFace, chances[slot].rank};
        EXPECT_EQ(Picture(kImgChanceFace, ColumnIndex(seat, k)), face);
        EXPECT_EQ(Picture(kImgChance, ColumnIndex(seat, k)),
                  (PictureId{Art::kPercent, PercentIndex(chances[slot].p)}));
      } else {
        EXPECT_EQ(Picture(kImgChanceFace, ColumnIndex(seat, k)), PictureId{});
      }
    }
    EXPECT_EQ(Picture(kImgAnyBar, seat), (PictureId{Art::kChanceBar, BarIndex(hand.any_bomb)}));
    EXPECT_EQ(Picture(kImgAnyChance, seat),
              (PictureId{Art::kPercent, PercentIndex(hand.any_bomb)}));
    const std::optional<CardRank> tops[] = {hand.top_single, hand.top_pair, hand.top_triple};
    for (int kind = 0; kind < 3; ++kind) {
      const PictureId expected =
          tops[kind] ? PictureId{Art::kSmallRankFace, *tops[kind]} : PictureId{Art::kNoRank, 0};
      EXPECT_EQ(Picture(kImgTop, ColumnIndex(seat, kind)), expected) << "kind " << kind;
    }
  }
  // The landlord holds the small joker: only it can have the rocket, and the right-hand opponent
  // (who holds the face-up ace) has none of it.
  EXPECT_EQ(Picture(kImgKnown, ColumnIndex(2, 2)), (PictureId{Art::kSmallRankFace, 16}));
  EXPECT_EQ(Image(kImgKnown, ColumnIndex(1, 0)).tooltip, "黑桃A");
  EXPECT_EQ(Picture(kImgTop, ColumnIndex(1, 0)), (PictureId{Art::kSmallRankFace, 17}))
      << "the big joker may be in either hand";
  EXPECT_NE(Image(kImgChanceBand, 2).tooltip.find("\n王炸"), std::string::npos);
  EXPECT_EQ(Image(kImgChanceBand, 1).tooltip.find("\n王炸"), std::string::npos);
}

TEST_F(InsightWindowTest, ACertainBombShowsAsAFullCertaintyAndAnImpossibleSetAsADash) {
  // The left-hand landlord had the first turn: it holds the face-up 2 and the three other 2s as
  // base cards, and nothing else. The right-hand opponent holds the three cards left: a 7, an 8,
  // a 9.
  model = ReadyDeal();
  model.FirstTurnSeat = 2;
  model.KnownCards = {52, 49, 50, 51};
  model.CardsLeft = {17, 3, 4};
  model.Unseen.fill(false);
  for (const CardCode code : {18, 21, 25, 49, 50, 51, 52}) {
    model.Unseen[static_cast<std::size_t>(code)] = true;
  }
  window.ShowInsight();
  EXPECT_EQ(Picture(kImgChanceFace, ColumnIndex(2, 0)), (PictureId{Art::kSmallRankFace, 15}));
  EXPECT_EQ(Picture(kImgChance, ColumnIndex(2, 0)), (PictureId{Art::kPercent, 100}));
  EXPECT_EQ(Picture(kImgAnyBar, 2), (PictureId{Art::kChanceBar, 100}));
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(Picture(kImgTop, ColumnIndex(2, kind)), (PictureId{Art::kSmallRankFace, 15}));
  }
  EXPECT_EQ(Picture(kImgChanceFace, ColumnIndex(1, 0)), (PictureId{Art::kNothing, 0}))
      << "an empty bomb row says 无";
  EXPECT_EQ(Picture(kImgChance, ColumnIndex(1, 0)), PictureId{});
  EXPECT_EQ(Picture(kImgChanceFace, ColumnIndex(1, 1)), PictureId{});
  EXPECT_EQ(Picture(kImgKnown, ColumnIndex(1, 0)), (PictureId{Art::kNothing, 0}))
      << "no card known in the right-hand hand";
  EXPECT_EQ(Image(kImgChanceBand, 1).tooltip, "不可能有炸弹或王炸");
  EXPECT_EQ(Picture(kImgAnyChance, 1), (PictureId{Art::kPercent, 0}));
  EXPECT_EQ(Picture(kImgTop, ColumnIndex(1, 0)), (PictureId{Art::kSmallRankFace, 9}));
  EXPECT_EQ(Picture(kImgTop, ColumnIndex(1, 1)), (PictureId{Art::kNoRank, 0}));
  EXPECT_EQ(Picture(kImgTop, ColumnIndex(1, 2)), (PictureId{Art::kNoRank, 0}));
  EXPECT_EQ(Image(kImgTop, ColumnIndex(1, 1)).tooltip, "不可能有对子");
}

TEST_F(InsightWindowTest, WarningsFillTheRowsAndTheLastRowCountsThoseThatDoNotFit) {
  using guard::Check;
  using guard::Warning;
  const Warning combination{6, Check::kCombination, "3 4 4 is no combination"};
  const Warning end{Warning::kWholeDeal, Check::kEnd, "the end screen showed with no seat out"};
  struct Case {
    std::size_t warnings;
    int rows_with_a_check;
    int more;  // the "n more" count in the last row, 0 for none
  };
  const Case cases[] = {{1, 1, 0}, {4, 4, 0}, {5, 3, 2}, {9, 3, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warnings) + " warnings");
    model.Warnings.assign(c.warnings - 1, combination);
    model.Warnings.push_back(end);
    window.ShowInsight();
    int rows = 0;
    for (int row = 0; row < insight_layout::kWarningRows; ++row) {
      rows += Picture(kImgWarnCheck, row).art == Art::kCheckName ? 1 : 0;
    }
    EXPECT_EQ(rows, c.rows_with_a_check);
    if (c.warnings > 1) {
      EXPECT_EQ(Picture(kImgWarnTurn, 0), (PictureId{Art::kTurnNumber, 7})) << "counted from 1";
      EXPECT_EQ(Image(kImgWarnMark, 0).tooltip, WarningWords(model, combination));
    }
    const PictureId last = Picture(kImgWarnTurn, insight_layout::kWarningRows - 1);
    if (c.more > 0) {
      EXPECT_EQ(last, (PictureId{Art::kMoreWarnings, c.more}));
      EXPECT_NE(Image(kImgWarnTurn, 3).tooltip.find("整局：结局不对"), std::string::npos);
    } else {
      // The deal-level warning has no turn, only its check.
      const int row = static_cast<int>(c.warnings) - 1;
      EXPECT_EQ(Picture(kImgWarnCheck, row), (PictureId{Art::kCheckName, 3}));
      EXPECT_EQ(Picture(kImgWarnTurn, row), PictureId{});
      EXPECT_EQ(Picture(kImgWarnSeat, row), PictureId{});
      EXPECT_EQ(Picture(kImgWarnMark, row), (PictureId{Art::kWarningMark, 0}));
    }
  }
}

// The warnings as the player reads them: the turn, the seat and the cards of the turn log, the
// check in plain words; the row shows the seat beside the turn and the check.
TEST_F(InsightWindowTest, WarningsSayTheTurnTheSeatAndTheCardsInChinese) {
  using guard::Check;
  using guard::Warning;
  model.LandlordSeat = 1;  // turn 0 is seat 1's, turn 1 seat 2's, turn 2 the own seat's
  const auto log = [this](int turn, std::initializer_list<CardRank> ranks) {
    TurnEntry& entry = model.TurnLog[static_cast<std::size_t>(turn)];
    std::copy(ranks.begin(), ranks.end(), entry.cards.begin());
    entry.count = static_cast<std::int16_t>(ranks.size());
  };
  log(0, {15, 15, 15, 13, 3});
  log(1, {9, 9});
  log(2, {PassMark});
  log(3, {kSmallJokerRank, kBigJokerRank});
  struct Case {
    Warning warning;
    const char* words;
    PictureId seat;  // the row's seat word
  };
  const Case cases[] = {
      {{0, Check::kCombination, "2 2 2 K 3 is no combination"},
       "第 1 手，右家出 2 2 2 K 3：不成牌型（这几张凑不成一种牌型）",
       {Art::kSeatWord, 1}},
      {{1, Check::kBeats, "9 9 does not beat the play before it"},
       "第 2 手，左家出 9 9：管不上（压不过前一手）",
       {Art::kSeatWord, 2}},
      {{3, Check::kCount, "seat 1 plays 2 cards and holds 1"},
       "第 4 手，右家出 小王 大王：张数不对（比这家手里的牌多，或某个点数超过一副牌的张数）",
       {Art::kSeatWord, 1}},
      {{Warning::kWholeDeal, Check::kEnd, "the end screen showed with seats holding 0, 0 and 3"},
       "整局：结局不对（结算时出完牌的不是恰好一家）",
       {}},
      {{4, Check::kUnseen, "the game window could not be read"},
       "第 5 手起：窗口不可读（其间的出牌可能漏记）",
       {}},
      // A turn the log has not kept (a dropped play): the turn and its seat.
      {{7, Check::kCount, "7 seen 5 times; the deck has 4"},
       "第 8 手，左家：张数不对（比这家手里的牌多，或某个点数超过一副牌的张数）",
       {Art::kSeatWord, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(WarningWords(model, c.warning), c.words);
    model.Warnings = {c.warning};
    window.ShowInsight();
    EXPECT_EQ(Image(kImgWarnMark, 0).tooltip, c.words);
    EXPECT_EQ(Picture(kImgWarnSeat, 0), c.seat);
    EXPECT_EQ(Picture(kImgWarnCheck, 0),
              (PictureId{Art::kCheckName, static_cast<int>(c.warning.check)}));
  }
}

TEST_F(InsightWindowTest, AResetEmptiesEverything) {
  model = ReadyDeal();
  model.Warnings.push_back({3, guard::Check::kBeats, "4 does not beat the play before it"});
  window.ShowInsight();
  // Proves there was something to clear. The model keeps its deal and warning, so the emptiness
  // after InitInsight is the window's doing.
  EXPECT_GT(PicturesShown(), 10);
  window.InitInsight();
  EXPECT_EQ(PicturesShown(), 1);
  EXPECT_EQ(Picture(kImgWarnTurn, 0), (PictureId{Art::kNoWarning, 0}));
  EXPECT_EQ(Image(kImgChanceBand, 2).tooltip, "");
}

TEST_F(InsightWindowTest, TheCloseButtonClosesOnlyWhenReleasedOnIt) {
  const auto press_release = [this](scene::Point press, scene::Point release) {
    host.cursor = {host.position.x + press.x, host.position.y + press.y};
    // The move starts the hover timer and the 100 ms let it tick before the press, so the press
    // finds the button's hover face up.
    window.OnMouseMove(press);
    clock.Advance(100);
    window.OnPress(press);
    // The cursor moves while the button is held, with no move event, and ticks run before the
    // release at the new point.
    host.cursor = {host.position.x + release.x, host.position.y + release.y};
    clock.Advance(100);
    window.OnRelease(release);
  };
  press_release(kOnClose, {100, 100});
  EXPECT_EQ(closes, 0);
  press_release(kOnClose, kOnClose);
  EXPECT_EQ(closes, 1);
  press_release({100, 100}, {100, 100});
  EXPECT_EQ(closes, 1);
  // The count covers the three gestures together, so it also shows that neither press on the close
  // button started a drag.
  EXPECT_EQ(host.drags, 1) << "a press on the body drags the window";
}

}  // namespace
}  // namespace ddz::testing
