#include "offline/insight_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace ddz {
namespace {

TEST(InsightJson, WritesOneOpponentsFiguresInItsShape) {
  OpponentInsight figures;
  figures.seat = 2;
  figures.known = {2, 54};
  figures.bomb[7] = 0.25;
  figures.bomb[15] = 0.5;
  figures.any_bomb = 0.625;
  figures.top_single = 17;
  figures.top_pair = 15;
  EXPECT_EQ(OpponentInsightToJson(figures),
            R"({"known":[2,54],"bomb":{"7":0.25,"15":0.5},"rocket":0.0,"any_bomb":0.625,)"
            R"("top":{"single":17,"pair":15,"triple":null}})");
  EXPECT_EQ(OpponentInsightToJson(OpponentInsight{}),
            R"({"known":[],"bomb":{},"rocket":0.0,"any_bomb":0.0,)"
            R"("top":{"single":null,"pair":null,"triple":null}})");
}

TEST(InsightJson, CarriesInferredFiguresExactly) {
  // Seat 1 holds the small joker and two of six unknown cards: threes, a seven, the big joker.
  Snapshot s;
  s.ready = true;
  s.opponents[0] = {3, {kSmallJoker}};
  s.opponents[1] = {4, {}};
  s.pool[3] = 4;
  s.pool[7] = 1;
  s.pool[kBigJokerRank] = 1;
  const std::optional<Insight> insight = Infer(s);
  ASSERT_TRUE(insight.has_value());
  for (const OpponentInsight& figures : insight->opponents) {
    const nlohmann::json doc = nlohmann::json::parse(OpponentInsightToJson(figures));
    EXPECT_EQ(doc["known"].get<std::vector<CardCode>>(), figures.known);
    EXPECT_EQ(doc["rocket"].get<double>(), figures.rocket);
    EXPECT_EQ(doc["any_bomb"].get<double>(), figures.any_bomb);
    for (CardRank r = kLowestRank; r <= kHighestPlainRank; ++r) {
      const double p = figures.bomb[static_cast<std::size_t>(r)];
      const std::string key = std::to_string(r);
      EXPECT_EQ(doc["bomb"].contains(key), p > 0) << key;
      if (p > 0) {
        EXPECT_EQ(doc["bomb"][key].get<double>(), p);
      }
    }
    EXPECT_EQ(doc["top"]["single"].get<int>(), *figures.top_single);
  }
  // Only the hand of four can hold the four threes; only the hand with the small joker the rocket.
  EXPECT_GT(insight->opponents[1].bomb[3], 0.0);
  EXPECT_GT(insight->opponents[0].rocket, 0.0);
}

}  // namespace
}  // namespace ddz
