// A whole deal played by three computer players, and the record of it: the hands, the base cards,
// the face-up card, the bidding, the landlord and every turn in order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/bidding.h"
#include "sim/deal.h"
#include "sim/players.h"

namespace ddzsim {

struct Turn {
  int seat = 0;
  std::vector<Card> cards;  // as the client shows them; empty for a pass

  bool IsPass() const { return cards.empty(); }
};

struct GameRecord {
  std::uint64_t seed = 0;
  Deal deal;
  std::vector<Bid> bids;
  int landlord = 0;  // takes the base cards and leads
  std::array<PlayerStyle, kSeats> styles{};
  std::vector<Turn> turns;
  int winner = 0;  // the seat that emptied its hand
};

// The landlord leads; turns go round 0, 1, 2; after two passes in a row the last seat that played
// leads again; the game ends when a hand is empty. The same seed gives the same record.
GameRecord PlayGame(std::uint64_t seed);

}  // namespace ddzsim
