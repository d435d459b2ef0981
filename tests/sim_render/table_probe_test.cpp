// Every scene of whole deals put to the counter's own probes: each table pixel, mark detector and
// card row must answer exactly what the scene's state calls for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_probe.h"
#include "play_loop_probes.h"
#include "recognition/client_layout.h"
#include "recognition/detectors.h"
#include "seeded_deals.h"
#include "sim/renderer.h"
#include "sim/timeline.h"

namespace ddzsim::testing {
namespace {

// No value means that nothing lies at the seat, an empty list means a pass, and a non-empty list
// is a play. The reference points into the scene, which must outlive it.
const std::optional<std::vector<Card>>& ShownAt(const TableScene& scene, int seat) {
  return scene.seat_shows[static_cast<std::size_t>(seat)];
}

// Marks are compared exactly on each seat, so one lit at a wrong seat fails just like a missing
// one. The base cards and hand pixels are held to two one-way rules instead, because the scene
// does not settle their answer in every state.
void ExpectStartProbes(const TableScene& scene, ClientProbe& probe) {
  EXPECT_EQ(ddz::CheckNewTable(probe.capture()), scene.new_deal_table);
  for (int seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(ddz::CheckTurnMark(probe.capture(), seat), seat == scene.turn_mark_seat)
        << "turn mark, seat " << seat;
    EXPECT_EQ(ddz::CheckLandlordMark(probe.capture(), seat), seat == scene.landlord_seat)
        << "landlord mark, seat " << seat;
  }
  // Light only over face-up base cards; certainly light while they lie at the start place.
  const bool base_up = scene.base_shown == BaseCardsShown::kFaceUp;
  const bool base_light = ddz::CheckBaseCardsFaceUp(probe.capture());
  // Face-up base cards on a table that is no longer new may give either answer: the first check
  // passes because they are up, the second because the table is not new.
  EXPECT_TRUE(!base_light || base_up) << "base cards pixel light, base cards not face up";
  EXPECT_TRUE(base_light || !(scene.new_deal_table && base_up)) << "base cards pixel not light";
  // Dark only once the hands are out; certainly dark while the table is still new.
  const bool hand_out = !scene.own_hand.empty();
  const bool hand_dark = ddz::CheckHandsLaidOut(probe.capture());
  EXPECT_TRUE(!hand_dark || hand_out) << "hand pixel dark before the hands are out";
  EXPECT_TRUE(hand_dark || !(scene.new_deal_table && hand_out)) << "hand pixel not dark";
}

// Reads rows only while the table is new. Comparing the optional result with a plain vector also
// fails when the read itself fails, so no separate check is needed.
void ExpectStartRows(const TableScene& scene, ClientProbe& probe) {
  if (!scene.new_deal_table) return;
  if (scene.face_up != 0) {
    EXPECT_EQ(probe.ReadRow(ddz::kClient153.face_up_glyph, ddz::kClient153.card_pitch),
              std::vector<int>{scene.face_up})
        << "face-up card";
  }
  if (scene.base_shown == BaseCardsShown::kFaceUp) {
    EXPECT_EQ(probe.ReadRow(ddz::kClient153.base_cards_glyph, ddz::kClient153.base_card_pitch),
              std::vector<int>(scene.base.begin(), scene.base.end()))
        << "base cards";
  }
  if (!scene.own_hand.empty()) {
    // The counter picks the origin from the landlord it has found.
    const auto origin = scene.landlord_seat == 0 ? ddz::kClient153.landlord_hand_glyph
                                                 : ddz::kClient153.farmer_hand_glyph;
    EXPECT_EQ(probe.ReadRow(origin, ddz::kClient153.card_pitch), scene.own_hand) << "own hand";
  }
}

// Ties the pass mark and the scan line to the same state: a play must give a border and its exact
// cards, while a pass must light the mark and leave the scan line free of black.
void ExpectPlayProbes(const TableScene& scene, ClientProbe& probe) {
  EXPECT_EQ(ddz::CheckGameEnd(probe.capture()), scene.end_screen);
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto& shown = ShownAt(scene, seat);
    EXPECT_EQ(ddz::CheckPass(probe.capture(), seat), shown.has_value() && shown->empty())
        << "pass mark, seat " << seat;
    const SeatScan scan = ScanSeat(probe, seat);
    if (shown.has_value() && !shown->empty()) {
      EXPECT_TRUE(scan.first_black_x.has_value()) << "scan line, seat " << seat;
      EXPECT_EQ(scan.cards, *shown) << "scan line, seat " << seat;
    } else {
      // Reached for a pass as well as for an empty seat, so a pass drawn with black on the scan
      // line fails here.
      EXPECT_FALSE(scan.first_black_x.has_value())
          << "black pixel at x " << scan.first_black_x.value_or(-1) << " on seat " << seat
          << "'s scan line with no play there";
    }
  }
}

void ExpectProbesAnswer(const TableScene& scene, ClientProbe& probe) {
  ExpectStartProbes(scene, probe);
  ExpectStartRows(scene, probe);
  ExpectPlayProbes(scene, probe);
}

TEST(TableProbeTest, EverySceneOfSeededDealsAnswersItsState) {
  Image image;
  for (const SeededDeal& deal : SeededDeals()) {
    const std::vector<TimedScene> timeline = DealTimeline(PlayGame(deal.seed));
    // The probe needs a picture to be built, so the first scene is drawn here and then shown again
    // by the loop's first round.
    ClientProbe probe(RenderTable(timeline.front().scene));
    for (std::size_t i = 0; i < timeline.size(); ++i) {
      SCOPED_TRACE("seed " + std::to_string(deal.seed) + " (" + std::string(deal.why) +
                   "), scene " + std::to_string(i) + " at " + std::to_string(timeline[i].at_ms) +
                   " ms");
      RenderTable(timeline[i].scene, image);
      probe.Show(image);
      ExpectProbesAnswer(timeline[i].scene, probe);
      // HasFailure also counts EXPECT failures, and the return skips the remaining deals as well
      // as the rest of this one.
      if (::testing::Test::HasFailure()) return;  // one broken scene says enough
    }
  }
}

// Consecutive card numbers, with no check against the deck: Slice(35, 20) gives 35 to 54, which
// ends exactly on the last card.
std::vector<Card> Slice(int first, int count) {
  std::vector<Card> cards;
  for (int card = first; card < first + count; ++card) cards.push_back(card);
  return cards;
}

// A landlord at seat 0 with twenty cards, so the hand agrees with the first of the hand counts.
// The cases below replace only what they are about.
TableScene PlayScene() {
  TableScene scene;
  scene.base_shown = BaseCardsShown::kFaceUp;
  scene.base = {kBigJoker, MakeCard(15, 2), MakeCard(3, 4)};
  scene.landlord_seat = 0;
  scene.own_hand = Slice(1, 20);
  scene.own_hand_from_landlord_origin = true;
  scene.hand_counts = {20, 17, 17};
  return scene;
}

// States no seeded deal is sure to reach: the longest plays on every seat at once, and every
// place showing a pass.
TEST(TableProbeTest, ExtremeScenesAnswerTheirState) {
  struct Case {
    const char* name;
    TableScene scene;
  };
  std::vector<Case> cases;
  {
    TableScene scene = PlayScene();
    // Not a possible deal: seats 1 and 2 share cards 35 to 40, and seat 0 shows the very cards
    // still in the hand. Only drawing and reading are tested, so row length is what matters.
    scene.seat_shows = {Slice(1, 20), Slice(21, 20), Slice(35, 20)};
    cases.push_back({"twenty cards on every seat", scene});
  }
  {
    TableScene scene = PlayScene();
    scene.seat_shows = {std::vector<Card>{kSmallJoker}, std::vector<Card>{MakeCard(10, 3)},
                        std::vector<Card>{kBigJoker}};
    cases.push_back({"one card on every seat", scene});
  }
  {
    TableScene scene = PlayScene();
    scene.landlord_seat = 2;
    // The vectors are spelled out because a bare {} would leave the optional without a value,
    // which means no show rather than a pass.
    scene.seat_shows = {std::vector<Card>{}, std::vector<Card>{}, std::vector<Card>{}};
    scene.end_screen = true;
    cases.push_back({"passes everywhere under the end screen", scene});
  }
  {
    TableScene scene;
    scene.new_deal_table = true;
    scene.face_up = kBigJoker;
    scene.base_shown = BaseCardsShown::kFaceUp;
    scene.base = {MakeCard(14, 1), kSmallJoker, MakeCard(10, 2)};
    scene.landlord_seat = 1;
    scene.turn_mark_seat = 2;
    // Cards 35 to 51, a farmer's seventeen; with the landlord at seat 1 the row is read from the
    // farmer's origin.
    scene.own_hand = Slice(35, 17);
    cases.push_back({"every start element at once", scene});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own probe, and a failure does not stop the later ones; the trace names
    // the case that failed.
    ClientProbe probe(RenderTable(c.scene));
    ExpectProbesAnswer(c.scene, probe);
  }
}

}  // namespace
}  // namespace ddzsim::testing
