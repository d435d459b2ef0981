// The settle rule for every read that changes the deal (a play, a pass, the face-up card, the base
// cards, the own hand). A client paints a play card by card, and a tick's capture, read in bands
// one after another, may straddle a repaint: a row seen once may be half a play, or two pictures
// at once. A read counts only when the same result has been read on consecutive ticks that span
// the settle time; a tick that reads anything else starts the settle again.
#pragma once

#include <cstdint>

#include "recognition/card_row.h"

namespace ddz {

// Longer than a client shows a partial play (up to 40 ms, with room for a repaint that stalls on
// a busy machine) and shorter than any play stays on the table (200 ms and more): at the play
// timer's 20 ms a read counts on its sixth tick in a row, 100 ms after it was first seen; at the
// start timer's 50 ms on its third.
inline constexpr int kSettleMs = 100;

// The own hand is dealt whole (17 cards, 20 for the landlord) before anyone plays: a hand read
// with fewer is nearly always one the client stopped painting part way, as a client stalled on a
// busy machine does for a tenth of a second and more. It counts only once it has stayed this long.
inline constexpr int kShortHandSettleMs = 1000;

// How many equal reads in a row a timer of `interval_ms` needs to span `settle_ms`.
constexpr int SettleReads(int interval_ms, int settle_ms = kSettleMs) {
  return (settle_ms + interval_ms - 1) / interval_ms + 1;
}

// What one tick read.
struct Reading {
  enum class Kind : std::uint8_t { kNothing, kPass, kCards, kFailed };
  Kind kind = Kind::kNothing;
  int where = 0;  // the seat in turn, or the start phase
  int x = 0;      // where the row starts
  CardList cards;

  friend bool operator==(const Reading& a, const Reading& b) {
    return a.kind == b.kind && a.where == b.where && a.x == b.x && a.cards.count == b.cards.count &&
           a.cards.cards == b.cards.cards;
  }
};

class SettleGate {
 public:
  // True when `reading` is the `reads_needed`-th equal reading in a row. A reading of nothing
  // never settles; it only starts the count again.
  bool Settled(const Reading& reading, int reads_needed) {
    if (reading.kind == Reading::Kind::kNothing) {
      Restart();
      return false;
    }
    if (seen_ > 0 && reading == last_) {
      ++seen_;
    } else {
      last_ = reading;
      seen_ = 1;
    }
    needed_ = reads_needed;
    return seen_ >= reads_needed;
  }
  // Counts `reads` more reads equal to the last one, read or known to be the same.
  void CountAgain(int reads) {
    if (seen_ > 0) seen_ += reads;
  }
  // After a read has counted, or when what is watched changes.
  void Restart() { seen_ = 0; }
  int seen() const { return seen_; }
  // What the reading being counted needs to settle (meaningful while seen() > 0).
  int needed() const { return needed_; }
  // The reading being counted (meaningful while seen() > 0).
  const Reading& last() const { return last_; }

 private:
  Reading last_;
  int seen_ = 0;
  int needed_ = 0;
};

}  // namespace ddz
