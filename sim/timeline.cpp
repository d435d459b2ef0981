/*
 * Turns a recorded deal into a list of table scenes, each stamped with the millisecond at which it
 * appears. DealTimeline edits one scene step by step, and TimelineBuilder stores a copy of it at
 * the running clock, then moves the clock on by that scene's hold time. Each step keeps whatever
 * earlier steps left in the scene, so the order of the edits shapes the result.
 */
#include "sim/timeline.h"

#include <algorithm>

namespace ddzsim {
namespace {

constexpr std::size_t SeatIndex(int seat) {
  return static_cast<std::size_t>(seat);
}

// Erases one match per played card and leaves the rest in shown order; a card that is not in the
// hand is skipped.
void RemoveCards(std::vector<Card>& hand, const std::vector<Card>& played) {
  for (Card card : played) {
    const auto found = std::find(hand.begin(), hand.end(), card);
    if (found != hand.end()) hand.erase(found);
  }
}

// Seat 0's hand keeps its dealt order unless that seat is the landlord; then the base cards join
// it and the hand is sorted again.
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
  void Show(const TableScene& scene, int hold_ms, int turns_shown = 0) {
    // Stamped before the clock moves, so hold_ms delays the next scene: by default the lobby is at
    // 0, the table at 800 and the first turn mark at 1200.
    scenes_.push_back({now_, scene, turns_shown});
    now_ += hold_ms;
  }
  std::int64_t now() const { return now_; }
  std::vector<TimedScene> Take() { return std::move(scenes_); }

 private:
  std::int64_t now_ = 0;
  std::vector<TimedScene> scenes_;
};

// How long the scene holding a row's first `painted` cards stays.
int PaintedMs(const TimelineTimes& times, std::size_t painted) {
  return painted == 1 && times.stall_ms > 0 ? times.stall_ms : times.draw_ms_per_card;
}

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

  const std::vector<Card> hand = OwnHandAfterBidding(game);
  scene.own_hand_from_landlord_origin = game.landlord == 0;
  if (times.draw_ms_per_card > 0) {
    // Stops one card short, since the full hand gets its own scene below: 17 cards make 16 partial
    // scenes.
    for (std::size_t n = 1; n < hand.size(); ++n) {
      scene.own_hand.assign(hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(n));
      out.Show(scene, PaintedMs(times, n));
    }
  }
  scene.own_hand = hand;
  out.Show(scene, times.start_state_ms);

  // Play: the start plates and the face-up card go, the base cards move to the top.
  scene.new_deal_table = false;
  scene.face_up = 0;
  for (std::size_t i = 0; i < game.turns.size(); ++i) {
    const Turn& turn = game.turns[i];
    // Scenes of a half-painted row still report the earlier count; the turn counts once its whole
    // row is shown.
    const int shown_before = static_cast<int>(i);
    scene.seat_shows[SeatIndex(NextSeat(turn.seat))].reset();
    if (times.draw_ms_per_card > 0) {
      for (std::size_t n = 1; n < turn.cards.size(); ++n) {
        scene.seat_shows[SeatIndex(turn.seat)] = std::vector<Card>(
            turn.cards.begin(), turn.cards.begin() + static_cast<std::ptrdiff_t>(n));
        out.Show(scene, PaintedMs(times, n), shown_before);
      }
    }
    // A turn without cards skips the loop above, and its empty vector shows as the pass mark.
    scene.seat_shows[SeatIndex(turn.seat)] = turn.cards;
    scene.hand_counts[SeatIndex(turn.seat)] -= static_cast<int>(turn.cards.size());
    if (turn.seat == 0) RemoveCards(scene.own_hand, turn.cards);
    const bool last = i + 1 == game.turns.size();
    out.Show(scene, last ? times.last_turn_ms : times.turn_ms, shown_before + 1);
  }

  const int all_turns = static_cast<int>(game.turns.size());
  scene.end_screen = true;
  out.Show(scene, times.end_screen_ms, all_turns);

  out.Show(idle, times.idle_ms, all_turns);
  return out.Take();
}

std::int64_t TimelineLength(const GameRecord& game, const TimelineTimes& times) {
  // The list ends with the closing lobby, so its start plus its hold time is the whole length.
  return DealTimeline(game, times).back().at_ms + times.idle_ms;
}

}  // namespace ddzsim
