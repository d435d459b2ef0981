/*
 * Turns rows of cards on the screen into changes of the deal. ReadRow only reads, while ApplyRead
 * stores the result according to its mode and passes a play on to LogPlay. Once logged, turns go
 * through TurnsLogged, which has the guard check them and tells the observer. SettledStartRead
 * holds back the game start's reads until they have repeated often enough.
 */
#include <span>

#include "game/tracker.h"
#include "recognition/card_row.h"
#include "recognition/client_layout.h"

namespace ddz {

// Leaves the model untouched, so a row can be read on every tick while it settles. `where` and `x`
// are part of the comparison between readings: the same cards at another seat or starting point
// count afresh.
Reading Tracker::ReadRow(int x, int y, RecogniseMode mode, int where) {
  Reading reading;
  reading.where = where;
  reading.x = x;
  const ClientLayout& layout = capture_.layout();
  const int pitch = mode == RecogniseMode::kBaseCards ? layout.base_card_pitch : layout.card_pitch;
  CardCode last = kNoCard;
  const bool ok = ReadCardRow(capture_, x, y, pitch, reading.cards, last) == RowResult::kRead;
  reading.kind = ok ? Reading::Kind::kCards : Reading::Kind::kFailed;
  if (!ok) reading.cards.Clear();  // a failed read is one result, however far it got
  return reading;
}

// False means that the deal has already been reset, so the caller must return without touching the
// model further.
bool Tracker::ApplyRead(const Reading& reading, RecogniseMode mode) {
  DealModel& m = model_;
  bool ok = reading.kind == Reading::Kind::kCards;
  if (ok) {
    m.ReadCards = reading.cards;
    switch (mode) {
      case RecogniseMode::kFaceUp: {
        // The row's last card: a face-up card is read as a row of one.
        const CardCode last = m.ReadCards.count > 0 ? m.ReadCards[m.ReadCards.count - 1] : kNoCard;
        m.KnownCards[0] = last;
        display_.ShowKnownCard(0, last);
        break;
      }
      case RecogniseMode::kBaseCards:
        // A row that ended early leaves the slots it did not reach empty.
        for (int slot = 1; slot <= 3; ++slot) {
          const CardCode card = slot <= m.ReadCards.count ? m.ReadCards[slot - 1] : kNoCard;
          m.KnownCards[static_cast<std::size_t>(slot)] = card;
          if (card != kNoCard) display_.ShowKnownCard(slot, card);
        }
        break;
      case RecogniseMode::kOwnHand: {
        m.OwnHand = m.ReadCards;
        CardList hand = m.ReadCards;
        // The guard works on ranks, so a copy is converted; OwnHand keeps the card codes.
        for (int i = 0; i < hand.count; ++i) hand[i] = CardRankOf(hand[i]);
        guard_.OwnHand(
            std::span<const CardRank>(hand.cards.data(), static_cast<std::size_t>(hand.count)));
        tally_.OwnHandStep();
        break;
      }
      case RecogniseMode::kPlay:
        ok = LogPlay();
        break;
    }
  }
  m.ReadCards.Clear();
  if (!ok) ResetGame(true, DealEnd::kReadError);
  return ok;
}

bool Tracker::LogPlay() {
  DealModel& m = model_;
  // Taken before the tally adds to the log, so that TurnsLogged starts at the first new entry.
  const int first = m.LogCount;
  const int seat = m.TurnSeat;
  // Also taken beforehand: if a play of 5 is read with 3 left, the count ends at -2, but the guard
  // must be told 3.
  const int held = m.CardsLeft[static_cast<std::size_t>(seat)];
  CardList play = m.ReadCards;
  for (int i = 0; i < play.count; ++i) play[i] = CardRankOf(play[i]);
  if (tally_.LogPlay()) {
    TurnsLogged(first);
    return true;
  }
  // An opponent's count below 0 drops the deal: the play is checked and said to be dropped
  // before the reset, under the index it would have had.
  if (seat != 0 && m.CardsLeft[static_cast<std::size_t>(seat)] < 0) {
    std::vector<guard::Warning> warnings;
    guard_.Turn(m.LogCount, seat,
                std::span<const CardRank>(play.cards.data(), static_cast<std::size_t>(play.count)),
                held, warnings);
    for (guard::Warning& w : warnings) {
      if (w.check == guard::Check::kCount) w.detail += "; the deal is dropped";
    }
    AddWarnings(warnings);
  }
  return false;
}

void Tracker::TurnsLogged(int first) {
  DealModel& m = model_;
  for (int n = first; n < m.LogCount; ++n) {
    const TurnEntry& entry = m.TurnLog[static_cast<std::size_t>(n)];
    const int seat = m.SeatOfTurn(n);
    const auto cards =
        entry.IsPass()
            ? std::span<const CardRank>{}
            : std::span<const CardRank>(entry.cards.data(), static_cast<std::size_t>(entry.count));
    // The tally has taken the play off its seat's count already.
    const int held = m.CardsLeft[static_cast<std::size_t>(seat)] + static_cast<int>(cards.size());
    std::vector<guard::Warning> warnings;
    guard_.Turn(n, seat, cards, held, warnings);
    AddWarnings(warnings);
    if (turn_logged_observer_) turn_logged_observer_(m, n);
  }
}

// Moves the warnings out, so the caller's list is spent afterwards. An empty list returns early
// and leaves the display alone.
void Tracker::AddWarnings(std::vector<guard::Warning>& warnings) {
  if (warnings.empty()) return;
  for (guard::Warning& w : warnings) model_.Warnings.push_back(std::move(w));
  display_.ShowWarnings(model_);
}

bool Tracker::SettledStartRead(int x, int y, RecogniseMode mode, Reading& reading) {
  // The mode takes the place of a seat here, which keeps reads of different start phases from
  // counting as equal.
  reading = ReadRow(x, y, mode, static_cast<int>(mode));
  const bool short_hand = mode == RecogniseMode::kOwnHand &&
                          reading.kind == Reading::Kind::kCards &&
                          reading.cards.count < model_.CardsLeft[0];
  // At a 50 ms interval a short hand needs (1000 + 49) / 50 + 1 = 21 equal reads, where the usual
  // 100 ms takes 3.
  const int reads =
      short_hand ? SettleReads(tmrStart.interval_ms, kShortHandSettleMs) : StartSettleReads();
  if (!settle_.Settled(reading, reads)) return false;
  settle_.Restart();
  return true;
}

}  // namespace ddz
