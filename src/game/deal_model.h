// The model of one deal as the counter follows it: how far its start has come, seats and counts,
// the unseen cards, the known cards, the rank lights and the turn log. A reset makes it afresh:
// nothing of one deal outlives it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "guard/warning.h"
#include "recognition/card_row.h"
#include "recognition/cards.h"

namespace ddz {

inline constexpr int kSeats = 3;  // 0 own seat (bottom), 1 right opponent, 2 left opponent
constexpr int NextSeat(int seat) {
  return (seat + 1) % kSeats;
}

// One turn of the play: the ranks played, left to right as read, or a pass.
struct TurnEntry {
  static constexpr int kMaxCards = 20;
  std::array<std::int16_t, kMaxCards> cards{};  // ranks, or PassMark alone for a pass
  std::int16_t count = 0;

  // Readers of the log stop at the first empty entry.
  bool IsEmpty() const { return cards[0] == 0; }
  bool IsPass() const { return cards[0] == PassMark; }
  void Clear() { *this = TurnEntry{}; }
  friend bool operator==(const TurnEntry&, const TurnEntry&) = default;
};

inline constexpr int kTurnLogEntries = 101;

// A rank light of the board: off, or lit in the colour of the user's side.
enum class Light : std::uint8_t { kOff, kRed, kYellow };
inline constexpr CardRank kFirstLight = 3;
inline constexpr CardRank kLastLight = 16;  // both jokers share one light

// How far the game start of the deal has come: each phase of it in turn, the last once the own
// hand is read and the play is followed.
enum class DealPhase : std::uint8_t {
  kNoTable,
  kTableSeen,      // the table and its face-up card
  kTurnMarkSeen,   // the first turn mark
  kBaseCardsRead,  // the base cards, face up
  kLandlordFound,  // the landlord's mark
  kHandRead,       // the own hand
};

struct DealModel {
  DealPhase Phase = DealPhase::kNoTable;
  // Whether the start of this deal has come so far.
  bool TableSeen() const { return Phase >= DealPhase::kTableSeen; }
  bool TurnMarkSeen() const { return Phase >= DealPhase::kTurnMarkSeen; }
  bool BaseCardsRead() const { return Phase >= DealPhase::kBaseCardsRead; }
  bool LandlordFound() const { return Phase >= DealPhase::kLandlordFound; }
  bool HandRead() const { return Phase >= DealPhase::kHandRead; }

  int TurnSeat = 0;
  int FirstTurnSeat = -1;  // the seat that showed the first turn mark; -1 before
  std::array<int, kSeats> CardsLeft{};
  // Slot 0 the face-up card, 1..3 the base cards; 0 where none.
  std::array<CardCode, 4> KnownCards{};
  // Per slot of KnownCards: seen in a play.
  std::array<bool, 4> KnownPlayed{};
  CardList ReadCards;  // the current read
  // The own hand's codes as read at the start, left to right; empty until the hand is read.
  // The unseen cards keep only its ranks; the deal's record keeps the cards themselves.
  CardList OwnHand;
  // Per CardCode 1..54: not seen yet (neither in the own hand nor played by an opponent).
  std::array<bool, 55> Unseen = AllUnseen();
  std::array<Light, kLastLight + 1> Lights{};  // indexed by rank 3..16
  int LogCount = 0;
  bool RocketHeld = false;
  bool GameOver = false;

  // Read by the history and replay windows; kept by a reset (the one thing that outlives a deal).
  int LandlordSeat = 0;
  std::array<TurnEntry, kTurnLogEntries> TurnLog{};
  // The checks of the deal that failed, in the order they were made.
  std::vector<guard::Warning> Warnings;

  // The seat that made turn `n` of the log.
  int SeatOfTurn(int n) const { return (LandlordSeat + n) % kSeats; }
  int UnseenOfRank(CardRank rank) const;

  friend bool operator==(const DealModel&, const DealModel&) = default;

  static std::array<bool, 55> AllUnseen() {
    std::array<bool, 55> all{};
    all.fill(true);
    all[0] = false;
    return all;
  }
};

}  // namespace ddz
