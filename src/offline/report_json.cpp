/*
 * Turns deal reports into JSON, one DealDoc per deal, gathered by ReportsToJson under a single
 * "deals" key. Keys keep the order of their assignment, so moving a statement changes the output.
 * Of a report's fields, first_turn, hand and has_insight get no key of their own.
 */
#include "offline/report_json.h"

#include <string>

#include "offline/insight_json_doc.h"
#include "offline/report_json_doc.h"

namespace ddz {

namespace {

// {"1": figures, "2": figures} by seat, or null where the model gave none.
nlohmann::ordered_json InsightDoc(const std::optional<Insight>& insight) {
  if (!insight) return nullptr;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (int i = 0; i < kOpponents; ++i) {
    doc[std::to_string(OpponentSeat(i))] =
        OpponentInsightDoc(insight->opponents[static_cast<std::size_t>(i)]);
  }
  return doc;
}

}  // namespace

nlohmann::ordered_json DealDoc(const DealReport& r) {
  using nlohmann::ordered_json;
  ordered_json turns = ordered_json::array();
  for (const ReportedTurn& t : r.turns) {
    ordered_json turn;
    turn["seat"] = t.seat;
    if (t.pass) {
      turn["pass"] = true;
    } else {
      turn["ranks"] = t.ranks;
    }
    // Two cases stay apart for a reader: no key means figures were not recorded for the deal,
    // while null means this turn had none.
    if (r.has_insight) turn["insight"] = InsightDoc(t.insight);
    turns.push_back(std::move(turn));
  }
  ordered_json warnings = ordered_json::array();
  for (const guard::Warning& w : r.warnings) {
    // Each inner pair starts with a string, so the JSON library makes an object of them and not an
    // array of arrays.
    warnings.push_back(
        {{"turn", w.turn}, {"check", guard::CheckName(w.check)}, {"detail", w.detail}});
  }
  ordered_json deal;
  deal["start_ms"] = r.start_ms;
  deal["end_ms"] = r.end_ms;
  deal["end"] = DealEndName(r.end);
  deal["landlord"] = r.landlord ? ordered_json(*r.landlord) : ordered_json(nullptr);
  deal["face_up"] = r.face_up;
  deal["base"] = r.base;
  deal["turns"] = std::move(turns);
  deal["cards_left"] = r.cards_left;
  deal["unseen"] = r.unseen;
  deal["warnings"] = std::move(warnings);
  return deal;
}

std::string ReportsToJson(const std::vector<DealReport>& reports) {
  nlohmann::ordered_json deals = nlohmann::ordered_json::array();
  for (const DealReport& r : reports) deals.push_back(DealDoc(r));
  nlohmann::ordered_json doc;
  doc["deals"] = std::move(deals);
  // Without an indent argument dump writes a single line, which the newline ends.
  return doc.dump() + "\n";
}

}  // namespace ddz
