/*
 * Pins the exact JSON text that ReportsToJson gives for one deal of two turns, first without
 * recorded figures and then with them. Both checks compare the whole string, so a change in key
 * order, spacing or number format fails here as surely as a wrong value.
 */
#include "offline/report_json.h"

#include <gtest/gtest.h>

#include <string>

namespace ddz {
namespace {

DealReport TwoTurns() {
  DealReport r;
  r.end = DealEnd::kHandEmpty;
  r.landlord = 1;
  r.turns = {{1, false, {3, 3}}, {2, true, {}}};
  return r;
}

// The head stops just before the turns array and the tail starts just after it, so each check
// supplies only the array.
constexpr const char* kDealHead =
    R"({"deals":[{"start_ms":0,"end_ms":0,"end":"hand_empty","landlord":1,"face_up":0,)"
    R"("base":[0,0,0],"turns":)";
constexpr const char* kDealTail = R"(,"cards_left":[0,0,0],"unseen":[],"warnings":[]}]})"
                                  "\n";

// A turn's figures follow what it played, by opponent seat; a turn the model gave none has null;
// a deal whose figures were not recorded has no "insight" at all.
TEST(ReportsToJson, WritesEachTurnsFiguresOnlyWhenTheyWereRecorded) {
  DealReport plain = TwoTurns();
  EXPECT_EQ(
      ReportsToJson({plain}),
      std::string(kDealHead) + R"([{"seat":1,"ranks":[3,3]},{"seat":2,"pass":true}])" + kDealTail);

  DealReport recorded = TwoTurns();
  // The flag belongs to the deal, while only turn 0 gets figures below; turn 1 therefore prints
  // null instead of leaving the key out.
  recorded.has_insight = true;
  Insight figures;
  figures.opponents[0].seat = 1;
  figures.opponents[0].known = {53};
  figures.opponents[0].rocket = 0.5;
  figures.opponents[0].any_bomb = 0.5;
  figures.opponents[0].top_single = 17;
  figures.opponents[1].seat = 2;
  // The index becomes the key "9". Entries left at zero are not written, which is why the first
  // opponent's "bomb" is an empty object.
  figures.opponents[1].bomb[9] = 0.25;
  figures.opponents[1].any_bomb = 0.25;
  figures.opponents[1].top_pair = 9;
  recorded.turns[0].insight = figures;
  EXPECT_EQ(ReportsToJson({recorded}),
            std::string(kDealHead) + R"([{"seat":1,"ranks":[3,3],"insight":{)" +
                R"("1":{"known":[53],"bomb":{},"rocket":0.5,"any_bomb":0.5,)" +
                R"("top":{"single":17,"pair":null,"triple":null}},)" +
                R"("2":{"known":[],"bomb":{"9":0.25},"rocket":0.0,"any_bomb":0.25,)" +
                R"("top":{"single":null,"pair":9,"triple":null}}}},)" +
                R"({"seat":2,"pass":true,"insight":null}])" + kDealTail);
}

}  // namespace
}  // namespace ddz
