/*
 * Checks screen detectors against pictures painted only at the points they read, with colours at
 * and just past their bounds. Paint replaces the whole screen, then Ask runs a detector and stores
 * how many captures it took. Where several pixels are read, that count shows the detector stopping
 * at the first miss.
 */
#include "recognition/detectors.h"

#include <gtest/gtest.h>

#include "recognition/client_layout.h"
#include "still_picture.h"

namespace ddz {
namespace {

using platform::Bgr;
using platform::Picture;
using platform::Point;

// One picture per check, painted with the colours of the case at the points the detector reads.
class DetectorTest : public ::testing::Test {
 protected:
  // Starts from plain grey, so no dot of an earlier case remains. Blue 128 is neither under 100
  // nor over 200, so a check with such a bound answers false if it looks at an unpainted point.
  void Paint(std::initializer_list<std::pair<Point, Bgr>> dots) {
    Picture p(800, 600, Bgr{128, 128, 128});
    for (const auto& [point, colour] : dots) p.Set(point.x, point.y, colour);
    screen_.Show(std::move(p));
  }

  template <typename F>
  bool Ask(F check) {
    // The backend's count runs on across reads, so this check's captures are the difference. The
    // next Ask overwrites probes_.
    const int before = screen_.backend().captures();
    const bool answer = screen_.Read(check);
    probes_ = screen_.backend().captures() - before;
    return answer;
  }

  testing::StillPicture screen_;
  int probes_ = 0;
};

struct ColourCase {
  Bgr colour;
  bool expected;
};

TEST_F(DetectorTest, NewTableTestsItsPixelsInOrderAndStopsAtTheFirstMiss) {
  struct Case {
    Bgr first, second, third;
    bool expected;
    int probes;
  };
  const Bgr first{30, 80, 160};
  // The second pixel needs blue above 50 and red below 50: {50, 0, 0} misses on blue, {255, 0, 50}
  // on red, each after 2 captures. The third needs all its bytes above 200.
  const Case cases[] = {
      {first, {51, 0, 49}, {201, 201, 201}, true, 3},
      {first, {255, 255, 0}, {255, 255, 255}, true, 3},
      {{10, 80, 160}, {51, 0, 49}, {201, 201, 201}, false, 1},
      {first, {50, 0, 0}, {201, 201, 201}, false, 2},
      {first, {255, 0, 50}, {201, 201, 201}, false, 2},
      {first, {51, 0, 49}, {200, 255, 255}, false, 3},
      {first, {51, 0, 49}, {255, 200, 255}, false, 3},
      {first, {51, 0, 49}, {255, 255, 200}, false, 3},
  };
  for (const Case& c : cases) {
    Paint({{kClient153.new_table_pixels[0].at, c.first},
           {kClient153.new_table_pixels[1].at, c.second},
           {kClient153.new_table_pixels[2].at, c.third}});
    EXPECT_EQ(Ask([](Capture& cap) { return CheckNewTable(cap); }), c.expected);
    EXPECT_EQ(probes_, c.probes);
  }
}

TEST_F(DetectorTest, BaseCardsAndHandsLookAtTheBlueByteOnly) {
  struct Case {
    const char* name;
    bool (*check)(Capture&);
    Point at;
    Bgr colour;
    bool expected;
  };
  // Blue must be above 200 for the base cards and below 100 for the hands. Green and red sit at
  // the opposite extreme, so a check using them would answer wrongly.
  const Case cases[] = {
      {"base cards",
       CheckBaseCardsFaceUp,
       kClient153.base_cards_face_up_pixel.at,
       {201, 0, 0},
       true},
      {"base cards",
       CheckBaseCardsFaceUp,
       kClient153.base_cards_face_up_pixel.at,
       {200, 255, 255},
       false},
      {"hands", CheckHandsLaidOut, kClient153.hands_laid_out_pixel.at, {99, 255, 255}, true},
      {"hands", CheckHandsLaidOut, kClient153.hands_laid_out_pixel.at, {100, 0, 0}, false},
  };
  for (const Case& c : cases) {
    Paint({{c.at, c.colour}});
    EXPECT_EQ(Ask(c.check), c.expected)
        << c.name << " bgr " << int(c.colour.b) << "," << int(c.colour.g) << "," << int(c.colour.r);
  }
}

TEST_F(DetectorTest, PassMarkBoundsForEverySeat) {
  // Blue below 30, green above 100 and red below 60 must hold together; white meets only the green
  // bound.
  const ColourCase cases[] = {
      {{29, 101, 59}, true},  {{0, 255, 0}, true},    {{29, 100, 59}, false},
      {{30, 101, 59}, false}, {{29, 101, 60}, false}, {{255, 255, 255}, false},
  };
  for (int seat = 0; seat < 3; ++seat) {
    for (const ColourCase& c : cases) {
      Paint({{kClient153.pass_mark_points[static_cast<std::size_t>(seat)], c.colour}});
      EXPECT_EQ(Ask([&](Capture& cap) { return CheckPass(cap, seat); }), c.expected)
          << "seat " << seat << " bgr " << int(c.colour.b) << "," << int(c.colour.g) << ","
          << int(c.colour.r);
    }
  }
}

TEST_F(DetectorTest, TurnMarkBoundsAreStrict) {
  // Blue lies between 20 and 50 and green between 150 and 210, ends excluded. Red needs more than
  // 200 and may reach 255.
  const ColourCase cases[] = {
      {{21, 151, 201}, true},  {{49, 209, 255}, true},  {{20, 180, 230}, false},
      {{50, 180, 230}, false}, {{35, 150, 230}, false}, {{35, 210, 230}, false},
      {{35, 180, 200}, false},
  };
  for (const ColourCase& c : cases) {
    Paint({{kClient153.turn_mark_points[1], c.colour}});
    EXPECT_EQ(Ask([](Capture& cap) { return CheckTurnMark(cap, 1); }), c.expected)
        << int(c.colour.b) << "," << int(c.colour.g) << "," << int(c.colour.r);
  }
}

TEST_F(DetectorTest, LandlordMarkNeedsAWhiteBaseBeforeLookingAtTheHat) {
  struct Case {
    Bgr base, hat;
    bool expected;
    int probes;
  };
  // One base byte at 200 ends the check after 1 capture, although the hat painted there would
  // pass. The hat needs blue below 20, green above 200 and red above 170.
  const Case cases[] = {
      {{201, 201, 201}, {19, 201, 171}, true, 2}, {{201, 201, 201}, {20, 201, 171}, false, 2},
      {{201, 201, 201}, {0, 200, 255}, false, 2}, {{201, 201, 201}, {0, 255, 170}, false, 2},
      {{200, 255, 255}, {0, 255, 255}, false, 1}, {{255, 200, 255}, {0, 255, 255}, false, 1},
      {{255, 255, 200}, {0, 255, 255}, false, 1},
  };
  for (const Case& c : cases) {
    Paint(
        {{kClient153.landlord_base_points[2], c.base}, {kClient153.landlord_hat_points[2], c.hat}});
    EXPECT_EQ(Ask([](Capture& cap) { return CheckLandlordMark(cap, 2); }), c.expected);
    EXPECT_EQ(probes_, c.probes);
  }
}

TEST_F(DetectorTest, GameEndIgnoresTheGreenOfItsFirstPoint) {
  struct Case {
    Bgr p, q;
    bool expected;
    int probes;
  };
  // Both points need blue from 31 to 99 and red above 200, but only the second needs green above
  // 200. A first point of {60, 0, 255} therefore passes, and the miss comes at capture 2.
  const Case cases[] = {
      {{31, 0, 201}, {99, 201, 201}, true, 2},  {{99, 255, 255}, {31, 255, 255}, true, 2},
      {{30, 0, 255}, {60, 255, 255}, false, 1}, {{100, 0, 255}, {60, 255, 255}, false, 1},
      {{60, 0, 200}, {60, 255, 255}, false, 1}, {{60, 0, 255}, {60, 200, 255}, false, 2},
      {{60, 0, 255}, {30, 255, 255}, false, 2}, {{60, 0, 255}, {60, 255, 200}, false, 2},
  };
  for (const Case& c : cases) {
    Paint({{kClient153.game_end_pixels[0].at, c.p}, {kClient153.game_end_pixels[1].at, c.q}});
    EXPECT_EQ(Ask([](Capture& cap) { return CheckGameEnd(cap); }), c.expected);
    EXPECT_EQ(probes_, c.probes);
  }
}

TEST_F(DetectorTest, SeatsOutsideTheTableAnswerFalse) {
  Paint({});
  // The nearest numbers on either side of seats 0 to 2.
  for (int seat : {-1, 3}) {
    EXPECT_FALSE(Ask([&](Capture& cap) { return CheckPass(cap, seat); }));
    EXPECT_FALSE(Ask([&](Capture& cap) { return CheckTurnMark(cap, seat); }));
    EXPECT_FALSE(Ask([&](Capture& cap) { return CheckLandlordMark(cap, seat); }));
  }
}

}  // namespace
}  // namespace ddz
