/*
 * Turns a deal's report into a JournalDeal and carries that to and from one line of JSON.
 * JournalDealOf works out the winner first and the own side's result from it, and JournalLine
 * writes both out. On the way back ParseJournalLine hands the parsed document to DealOf, whose
 * helpers throw BadField at the first field that breaks a rule; the catch turns that into the
 * error text. The stored winner and result are taken as written, not worked out again from the
 * turns.
 */
#include "journal/journal_deal.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "guard/combination.h"
#include "journal/local_time.h"
#include "offline/report_json_doc.h"

namespace ddz::journal {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A field that is not what the format says: the line is skipped with this text.
struct BadField {
  std::string what;
};

// The reference points into `doc`, which must outlive it. A key holding null counts as present;
// only a missing key throws.
const json& Field(const json& doc, const char* name) {
  const auto it = doc.find(name);
  if (it == doc.end()) throw BadField{std::string("no \"") + name + "\""};
  return *it;
}

// The range is checked in 64 bits before narrowing: 4294967297 is refused, where a cast to a
// 32-bit int first would have made it 1. A number written as 1.0 is no integer either.
int Int(const json& value, const std::string& name, int low, int high) {
  if (!value.is_number_integer()) throw BadField{"\"" + name + "\" is no integer"};
  const auto n = value.get<std::int64_t>();
  if (n < low || n > high) throw BadField{"\"" + name + "\" is out of range"};
  return static_cast<int>(n);
}

std::optional<int> SeatOrNull(const json& doc, const char* name) {
  const json& value = Field(doc, name);
  if (value.is_null()) return std::nullopt;
  return Int(value, name, 0, kSeats - 1);
}

const json& Array(const json& doc, const char* name, std::size_t max_size) {
  const json& value = Field(doc, name);
  if (!value.is_array()) throw BadField{std::string("\"") + name + "\" is no array"};
  if (value.size() > max_size) throw BadField{std::string("\"") + name + "\" is too long"};
  return value;
}

template <typename T>
std::vector<T> Ints(const json& doc, const char* name, std::size_t max_size, int low, int high) {
  std::vector<T> out;
  for (const json& v : Array(doc, name, max_size)) {
    out.push_back(static_cast<T>(Int(v, name, low, high)));
  }
  return out;
}

ReportedTurn TurnOf(const json& doc) {
  if (!doc.is_object()) throw BadField{"a turn is no object"};
  ReportedTurn turn;
  turn.seat = Int(Field(doc, "seat"), "seat", 0, kSeats - 1);
  // The key's presence decides: a turn with "pass" needs it to be true, and its "ranks", if it has
  // them, are not read.
  if (const auto pass = doc.find("pass"); pass != doc.end()) {
    if (*pass != true) throw BadField{"a turn's \"pass\" is not true"};
    turn.pass = true;
  } else {
    turn.ranks = Ints<int>(doc, "ranks", TurnEntry::kMaxCards, kLowestRank, kBigJokerRank);
    if (turn.ranks.empty()) throw BadField{"a turn's \"ranks\" is empty"};
  }
  return turn;
}

guard::Warning WarningOf(const json& doc, std::size_t turns) {
  if (!doc.is_object()) throw BadField{"a warning is no object"};
  guard::Warning w;
  // Both ends are allowed: after 5 turns a warning may name turn 5 but not 6.
  w.turn = Int(Field(doc, "turn"), "turn", guard::Warning::kWholeDeal, static_cast<int>(turns));
  const json& check = Field(doc, "check");
  const json& detail = Field(doc, "detail");
  if (!check.is_string() || !detail.is_string()) throw BadField{"a warning's text is no string"};
  const std::optional<guard::Check> known = guard::CheckNamed(check.get<std::string>());
  if (!known) throw BadField{"a warning's \"check\" is unknown"};
  w.check = *known;
  w.detail = detail.get<std::string>();
  return w;
}

JournalDeal DealOf(const json& doc) {
  if (!doc.is_object()) throw BadField{"no JSON object"};
  // The version is checked before the other fields, so a line of another format is refused for its
  // version and not for some field that differs.
  const json& v = Field(doc, "v");
  if (!v.is_number_integer() || v.get<std::int64_t>() != kVersion) {
    throw BadField{"unknown version " + v.dump()};
  }
  JournalDeal deal;
  const json& started = Field(doc, "started");
  // MonthOf and DayOf cut this text at fixed positions, so its shape is settled here.
  if (!started.is_string() || !IsIso8601(started.get<std::string>())) {
    throw BadField{"\"started\" is no local time with its offset"};
  }
  deal.started = started.get<std::string>();
  DealReport& r = deal.report;
  const json& end = Field(doc, "end");
  const std::optional<DealEnd> known_end =
      end.is_string() ? DealEndNamed(end.get<std::string>()) : std::nullopt;
  if (!known_end) throw BadField{"\"end\" is unknown"};
  r.end = *known_end;
  r.landlord = SeatOrNull(doc, "landlord");
  r.first_turn = SeatOrNull(doc, "first_turn");
  r.face_up = static_cast<CardCode>(Int(Field(doc, "face_up"), "face_up", 0, kBigJoker));
  const auto base = Ints<CardCode>(doc, "base", 3, 0, kBigJoker);
  if (base.size() != 3) throw BadField{"\"base\" holds no three cards"};
  std::copy(base.begin(), base.end(), r.base.begin());
  r.hand = Ints<int>(doc, "hand", CardList::kCapacity, 1, kBigJoker);
  // The turns are read before the warnings because their number is the upper limit of a warning's
  // "turn".
  for (const json& t : Array(doc, "turns", kTurnLogEntries)) r.turns.push_back(TurnOf(t));
  const auto left = Ints<int>(doc, "cards_left", 3, -CardList::kCapacity, 20);
  if (left.size() != 3) throw BadField{"\"cards_left\" holds no three counts"};
  std::copy(left.begin(), left.end(), r.cards_left.begin());
  r.unseen = Ints<int>(doc, "unseen", 54, 1, kBigJoker);
  for (const json& w : Array(doc, "warnings", 1000)) {
    r.warnings.push_back(WarningOf(w, r.turns.size()));
  }
  deal.winner = SeatOrNull(doc, "winner");
  const json& result = Field(doc, "result");
  if (result == "won") {
    deal.won = true;
  } else if (result == "lost") {
    deal.won = false;
  } else if (!result.is_null()) {
    throw BadField{"\"result\" is neither \"won\", \"lost\" nor null"};
  }
  return deal;
}

// An empty seat is written as null rather than left out, since SeatOrNull refuses a missing key.
ordered_json SeatDoc(std::optional<int> seat) {
  return seat ? ordered_json(*seat) : ordered_json(nullptr);
}

}  // namespace

std::optional<int> WinnerOf(const DealReport& r) {
  if (!r.landlord) return std::nullopt;
  // The last play ends the deal; only a rocket is logged with passes after it, the two the
  // other seats have no answer to.
  std::size_t passes = 0;
  auto last = r.turns.rbegin();
  for (; last != r.turns.rend() && last->pass; ++last) ++passes;
  // With no turns, or nothing but passes, there is no last play to look at.
  if (last == r.turns.rend()) return std::nullopt;
  const std::vector<CardRank> ranks(last->ranks.begin(), last->ranks.end());
  const std::optional<guard::Combination> play = guard::Classify(std::span<const CardRank>(ranks));
  const bool rocket = play && play->kind == guard::PlayKind::kRocket;
  // After a rocket one or two trailing passes are accepted and three are not; after another play a
  // single pass already means no winner.
  if (passes > (rocket ? 2U : 0U)) return std::nullopt;
  if (r.cards_left[static_cast<std::size_t>(last->seat)] != 0) return std::nullopt;
  return last->seat;
}

// The own seat is seat 0. With the landlord at seat 2 and seat 1 the winner, both comparisons are
// false, so they agree and seat 0 has won as the other farmer.
std::optional<bool> OwnSideWon(const DealReport& r, std::optional<int> winner) {
  if (!winner || !r.landlord) return std::nullopt;
  const bool own_landlord = *r.landlord == 0;
  const bool landlord_won = *winner == *r.landlord;
  return own_landlord == landlord_won;
}

JournalDeal JournalDealOf(const DealReport& report, std::string started) {
  JournalDeal deal{std::move(started), report, WinnerOf(report), std::nullopt};
  deal.won = OwnSideWon(report, deal.winner);
  // The opponents' figures are ddz-track's, not the journal's.
  deal.report.has_insight = false;
  return deal;
}

// ordered_json keeps the keys in the order they are assigned here. The dump is not indented and
// line breaks inside strings are escaped, so the only real one is the line end added last.
std::string JournalLine(const JournalDeal& deal) {
  ordered_json report = DealDoc(deal.report);
  ordered_json line;
  line["v"] = kVersion;
  line["started"] = deal.started;
  line["end"] = std::move(report["end"]);
  line["landlord"] = std::move(report["landlord"]);
  line["first_turn"] = SeatDoc(deal.report.first_turn);
  line["face_up"] = std::move(report["face_up"]);
  line["base"] = std::move(report["base"]);
  line["hand"] = deal.report.hand;
  line["turns"] = std::move(report["turns"]);
  line["cards_left"] = std::move(report["cards_left"]);
  line["unseen"] = std::move(report["unseen"]);
  line["warnings"] = std::move(report["warnings"]);
  line["winner"] = SeatDoc(deal.winner);
  line["result"] = deal.won ? ordered_json(*deal.won ? "won" : "lost") : ordered_json(nullptr);
  // Text read as something other than UTF-8 (a warning's detail) must not stop the line.
  return line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<JournalDeal> ParseJournalLine(std::string_view line, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which is tested for here rather
  // than caught.
  const json doc = json::parse(line, nullptr, false);
  if (doc.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  try {
    return DealOf(doc);
  } catch (const BadField& bad) {
    error = bad.what;
    return std::nullopt;
  }
}

}  // namespace ddz::journal
