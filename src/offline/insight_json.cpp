/*
 * Builds one opponent's figures as a JSON value and dumps that same value when text is wanted, so
 * the two forms agree. Keys come out in the order they are assigned below.
 */
#include "offline/insight_json.h"

#include "offline/insight_json_doc.h"

namespace ddz {

namespace {

nlohmann::ordered_json RankOrNull(const std::optional<CardRank>& rank) {
  return rank ? nlohmann::ordered_json(*rank) : nlohmann::ordered_json(nullptr);
}

}  // namespace

nlohmann::ordered_json OpponentInsightDoc(const OpponentInsight& figures) {
  using nlohmann::ordered_json;
  // Starts as an object rather than null, so an opponent with no possible bomb still gets {} here.
  ordered_json bomb = ordered_json::object();
  for (CardRank r = kLowestRank; r <= kHighestPlainRank; ++r) {
    const double p = figures.bomb[static_cast<std::size_t>(r)];
    if (p > 0) bomb[std::to_string(r)] = p;
  }
  ordered_json top;
  top["single"] = RankOrNull(figures.top_single);
  top["pair"] = RankOrNull(figures.top_pair);
  top["triple"] = RankOrNull(figures.top_triple);
  ordered_json doc;
  doc["known"] = figures.known;
  doc["bomb"] = std::move(bomb);
  doc["rocket"] = figures.rocket;
  doc["any_bomb"] = figures.any_bomb;
  doc["top"] = std::move(top);
  return doc;
}

std::string OpponentInsightToJson(const OpponentInsight& figures) {
  return OpponentInsightDoc(figures).dump();
}

}  // namespace ddz
