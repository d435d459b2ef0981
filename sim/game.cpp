/*
 * Plays one deal from a seed to the first empty hand and records it. A single generator feeds the
 * deal, the bidding, the styles and then each choice of play, so adding, dropping or reordering a
 * draw changes the games that existing seeds give.
 */
#include "sim/game.h"

#include <algorithm>

namespace ddzsim {
namespace {

void RemoveCards(std::vector<Card>& hand, const std::vector<Card>& played) {
  // Each played card must be in the hand, since erase needs a real position; CardsOfPlay picks
  // from this same hand.
  for (Card card : played) hand.erase(std::find(hand.begin(), hand.end(), card));
}

}  // namespace

GameRecord PlayGame(std::uint64_t seed) {
  Random random(seed);
  GameRecord record;
  record.seed = seed;
  record.deal = DealCards(random);
  BiddingResult bidding = RunBidding(record.deal, random);
  record.bids = std::move(bidding.bids);
  record.landlord = bidding.landlord;
  for (PlayerStyle& style : record.styles) {
    style = static_cast<PlayerStyle>(random.Below(kPlayerStyleCount));
  }
  // The seat dealt a long play on purpose is the one style sure to lead it.
  if (record.deal.showcase_seat) record.styles[*record.deal.showcase_seat] = PlayerStyle::kShedder;

  // A working copy: the record keeps the hands as dealt, without the base cards.
  std::array<std::vector<Card>, kSeats> hands = record.deal.hands;
  std::vector<Card>& landlord_hand = hands[record.landlord];
  landlord_hand.insert(landlord_hand.end(), record.deal.base.begin(), record.deal.base.end());
  SortForDisplay(landlord_hand);

  TableView view;
  view.landlord = record.landlord;
  view.last_player = record.landlord;
  // Counts passes since the last play. With three seats, the second pass hands the turn back to
  // last_player with nothing to beat.
  int passes_in_a_row = 0;
  for (int seat = record.landlord;; seat = NextSeat(seat)) {
    view.seat = seat;
    for (int s = 0; s < kSeats; ++s) view.cards_left[s] = static_cast<int>(hands[s].size());
    const std::optional<Play> play =
        ChoosePlay(record.styles[seat], CountRanksOfCards(hands[seat]), view, random);
    Turn turn{seat, {}};
    if (play) {
      turn.cards = CardsOfPlay(*play, hands[seat]);
      RemoveCards(hands[seat], turn.cards);
      view.to_beat = play->type;
      view.last_player = seat;
      passes_in_a_row = 0;
    } else if (++passes_in_a_row == kSeats - 1) {
      view.to_beat.reset();  // back to the last seat that played, which leads
      passes_in_a_row = 0;
    }
    record.turns.push_back(std::move(turn));
    if (hands[seat].empty()) {
      record.winner = seat;
      return record;
    }
  }
}

}  // namespace ddzsim
