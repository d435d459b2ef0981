// A seeded deal: the shuffle, 17 cards to each seat, 3 base cards, the face-up card and the seat
// that bids first. The same seed always gives the same deal.
//
// Plays of 15 cards or more almost never come from a fair shuffle (about one deal in two thousand),
// yet the counter must read them; so about one deal in eight is a showcase: after the shuffle, the
// cards of one long play (a chain of five trios, an airplane of three trios with pairs or of four
// trios with singles, or a chain of eight pairs) are swapped into one seat's hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/cards.h"
#include "sim/random.h"

namespace ddzsim {

inline constexpr int kSeats = 3;
inline constexpr int kDealtPerSeat = 17;
inline constexpr int kBaseCardCount = 3;

constexpr int NextSeat(int seat) {
  return (seat + 1) % kSeats;
}

struct Deal {
  std::array<std::vector<Card>, kSeats> hands;  // as dealt, in shown order
  std::array<Card, kBaseCardCount> base{};
  Card face_up = 0;                  // one of the dealt cards, turned up before the bidding
  int first_bidder = 0;              // the seat that holds the face-up card
  std::optional<int> showcase_seat;  // the seat dealt a long play on purpose, if any
};

// Shuffles with `random` and deals; the game goes on drawing from the same generator.
Deal DealCards(Random& random);

}  // namespace ddzsim
