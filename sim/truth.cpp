/*
 * Replays a recorded deal by the counter's rules to work out what it should report, and writes
 * such results as JSON. TruthOf strikes cards from a Tally while it logs the turns, stopping when
 * a hand empties or the log is full; the cards left unstruck become the unseen list.
 */
#include "sim/truth.h"

#include <nlohmann/json.hpp>

namespace ddzsim {
namespace {

constexpr int kLogEntries = 101;

class Tally {
 public:
  Tally() { unseen_.fill(true); }

  // Goes by rank, not by exact card: each call clears the highest card of the rank still unseen,
  // so two calls clear suits 4 and 3. Once all four are gone, further calls change nothing.
  void Strike(Rank rank) {
    if (rank >= kSmallJokerRank) {
      unseen_[rank == kSmallJokerRank ? kSmallJoker : kBigJoker] = false;
      return;
    }
    for (Card c = MakeCard(rank, 4); c >= MakeCard(rank, 1); --c) {
      if (unseen_[static_cast<std::size_t>(c)]) {
        unseen_[static_cast<std::size_t>(c)] = false;
        return;
      }
    }
  }
  std::vector<Card> Unseen() const {
    std::vector<Card> cards;
    for (Card c = 1; c <= kDeckSize; ++c) {
      if (unseen_[static_cast<std::size_t>(c)]) cards.push_back(c);
    }
    return cards;
  }

 private:
  // Indexed by card code, so slot 0 stands for no card and Unseen starts at 1.
  std::array<bool, kDeckSize + 1> unseen_{};
};

// Goes by shown order, with the big joker first.
bool IsRocket(const std::vector<Card>& cards) {
  return cards.size() >= 2 && cards[0] == kBigJoker && cards[1] == kSmallJoker;
}

}  // namespace

Truth TruthOf(const GameRecord& game) {
  Truth t;
  t.end = "hand_empty";
  t.landlord = game.landlord;
  t.face_up = game.deal.face_up;
  t.base = game.deal.base;
  t.cards_left = {kDealtPerSeat, kDealtPerSeat, kDealtPerSeat};
  t.cards_left[static_cast<std::size_t>(game.landlord)] += kBaseCardCount;

  Tally tally;
  for (Card c : game.deal.hands[0]) tally.Strike(RankOf(c));
  if (game.landlord == 0) {
    for (Card c : game.deal.base) tally.Strike(RankOf(c));
  }

  // A null card list logs a pass. Returns false, adding nothing, once the log is full.
  const auto log = [&t](int seat, const std::vector<Card>* cards) {
    if (static_cast<int>(t.turns.size()) >= kLogEntries) return false;
    TruthTurn turn;
    turn.seat = seat;
    turn.pass = cards == nullptr;
    if (cards != nullptr) {
      for (Card c : *cards) turn.ranks.push_back(RankOf(c));
    }
    t.turns.push_back(std::move(turn));
    return true;
  };

  for (std::size_t i = 0; i < game.turns.size(); ++i) {
    const Turn& turn = game.turns[i];
    if (turn.IsPass()) {
      if (!log(turn.seat, nullptr)) {
        t.end = "read_error";
        break;
      }
      continue;
    }
    int& left = t.cards_left[static_cast<std::size_t>(turn.seat)];
    left -= static_cast<int>(turn.cards.size());
    const bool last = left == 0;
    // Seat 0's cards were struck with its hand; striking them again would remove other suits of
    // the same ranks from the unseen cards.
    if (!last && turn.seat != 0) {
      for (Card c : turn.cards) tally.Strike(RankOf(c));
    }
    if (!log(turn.seat, &turn.cards)) {
      t.end = "read_error";
      break;
    }
    if (IsRocket(turn.cards)) {
      // Nothing beats it: the counter logs the two passes itself and watches the rocket's seat.
      if (!log(NextSeat(turn.seat), nullptr) || !log(NextSeat(NextSeat(turn.seat)), nullptr)) {
        t.end = "read_error";
        break;
      }
      // With the loop's own step, a rocket at index 5 continues at index 8, so its passes are not
      // logged twice.
      i += 2;  // the game's own two passes
    }
    if (last) break;
  }
  t.unseen = tally.Unseen();
  return t;
}

std::string TruthJson(const std::vector<Truth>& deals) {
  using nlohmann::ordered_json;
  // ordered_json keeps insertion order, so the assignments below fix the order of the fields in
  // the output.
  ordered_json list = ordered_json::array();
  for (const Truth& t : deals) {
    ordered_json turns = ordered_json::array();
    for (const TruthTurn& turn : t.turns) {
      ordered_json j;
      j["seat"] = turn.seat;
      if (turn.pass) {
        j["pass"] = true;
      } else {
        j["ranks"] = turn.ranks;
      }
      turns.push_back(std::move(j));
    }
    ordered_json deal;
    deal["end"] = t.end;
    deal["landlord"] = t.landlord;
    deal["face_up"] = t.face_up;
    deal["base"] = t.base;
    deal["turns"] = std::move(turns);
    deal["cards_left"] = t.cards_left;
    deal["unseen"] = t.unseen;
    list.push_back(std::move(deal));
  }
  ordered_json doc;
  doc["deals"] = std::move(list);
  return doc.dump() + "\n";
}

}  // namespace ddzsim
