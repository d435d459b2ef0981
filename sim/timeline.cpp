#include "sim/timeline.h"

#include <algorithm>

namespace ddzsim {
namespace {

constexpr std::size_t SeatIndex(int seat) {
  return static_cast<std::size_t>(seat);
}

void RemoveCards(std::vector<Card>& hand, const std::vector<Card>& played) {
  for (Card card : played) {
    const auto found = std::find(hand.begin(), hand.end(), card);
    if (found != hand.end()) hand.erase(found);
  }
}

std::vector<Card> OwnHandAfterBidding(const GameRecord& game) {
  std::vector<Card> hand = game.deal.hands[0];
  if (game.landlord == 0) {
    hand.insert(hand.end(), game.deal.base.begin(), game.deal.base.end());
    SortForDisplay(hand);
  }
  return hand;
}

class TimelineBuilder {
 public:
  void Show(const TableScene& scene, int hold_ms) {
    scenes_.push_back({now_, scene});
    now_ += hold_ms;
  }
  std::int64_t now() const { return now_; }
  std::vector<TimedScene> Take() { return std::move(scenes_); }

 private:
  std::int64_t now_ = 0;
  std::vector<TimedScene> scenes_;
};

}  // namespace

std::vector<TimedScene> DealTimeline(const GameRecord& game, const TimelineTimes& times) {
  TimelineBuilder out;
  TableScene idle;
  idle.idle = true;
  out.Show(idle, times.idle_ms);

  TableScene scene;
  scene.new_deal_table = true;
  scene.face_up = game.deal.face_up;
  scene.base_shown = BaseCardsShown::kFaceDown;
  scene.base = game.deal.base;
  scene.hand_counts = {kDealtPerSeat, kDealtPerSeat, kDealtPerSeat};
  out.Show(scene, times.start_state_ms);

  scene.turn_mark_seat = game.deal.first_bidder;
  out.Show(scene, times.start_state_ms);

  scene.base_shown = BaseCardsShown::kFaceUp;
  out.Show(scene, times.start_state_ms);

  // The bidding is over: the turn mark gives way to the landlord mark.
  scene.turn_mark_seat = -1;
  scene.landlord_seat = game.landlord;
  scene.hand_counts[SeatIndex(game.landlord)] += kBaseCardCount;
  out.Show(scene, times.start_state_ms);

  scene.own_hand = OwnHandAfterBidding(game);
  scene.own_hand_from_landlord_origin = game.landlord == 0;
  out.Show(scene, times.start_state_ms);

  // Play: the start plates and the face-up card go, the base cards move to the top.
  scene.new_deal_table = false;
  scene.face_up = 0;
  for (std::size_t i = 0; i < game.turns.size(); ++i) {
    const Turn& turn = game.turns[i];
    scene.seat_shows[SeatIndex(turn.seat)] = turn.cards;
    scene.seat_shows[SeatIndex(NextSeat(turn.seat))].reset();
    scene.hand_counts[SeatIndex(turn.seat)] -= static_cast<int>(turn.cards.size());
    if (turn.seat == 0) RemoveCards(scene.own_hand, turn.cards);
    const bool last = i + 1 == game.turns.size();
    out.Show(scene, last ? times.last_turn_ms : times.turn_ms);
  }

  scene.end_screen = true;
  out.Show(scene, times.end_screen_ms);

  out.Show(idle, times.idle_ms);
  return out.Take();
}

std::int64_t TimelineLength(const GameRecord& game, const TimelineTimes& times) {
  return DealTimeline(game, times).back().at_ms + times.idle_ms;
}

}  // namespace ddzsim
