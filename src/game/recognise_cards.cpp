#include "game/tracker.h"
#include "recognition/card_row.h"
#include "recognition/client_layout.h"

namespace ddz {

Reading Tracker::ReadRow(int x, int y, RecogniseMode mode, int where) {
  Reading reading;
  reading.where = where;
  reading.x = x;
  const int pitch = mode == RecogniseMode::kBaseCards ? kBaseCardPitch : kCardPitch;
  CardCode last = kNoCard;
  const bool ok = ReadCardRow(capture_, x, y, pitch, reading.cards, last) == RowResult::kRead;
  reading.kind = ok ? Reading::Kind::kCards : Reading::Kind::kFailed;
  if (!ok) reading.cards.Clear();  // a failed read is one result, however far it got
  return reading;
}

bool Tracker::ApplyRead(const Reading& reading, RecogniseMode mode) {
  DealModel& m = model_;
  bool ok = reading.kind == Reading::Kind::kCards;
  if (ok) {
    m.ReadCards = reading.cards;
    m.LastCard = m.ReadCards.count > 0 ? m.ReadCards[m.ReadCards.count - 1] : kNoCard;
    switch (mode) {
      case RecogniseMode::kFaceUp:
        m.KnownCards[0] = m.LastCard;
        display_.ShowKnownCard(0, m.LastCard);
        break;
      case RecogniseMode::kBaseCards:
        // A row that ended early leaves the slots it did not reach empty.
        for (int slot = 1; slot <= 3; ++slot) {
          const CardCode card = slot <= m.ReadCards.count ? m.ReadCards[slot - 1] : kNoCard;
          m.KnownCards[static_cast<std::size_t>(slot)] = card;
          if (card != kNoCard) display_.ShowKnownCard(slot, card);
        }
        break;
      case RecogniseMode::kOwnHand:
        tally_.OwnHandStep();
        break;
      case RecogniseMode::kPlay:
        ok = tally_.LogPlay();
        break;
    }
  }
  m.ReadCards.Clear();
  if (!ok) ResetGame(true, ResetReason::kReadError);
  return ok;
}

bool Tracker::RecogniseCards(int x, int y, RecogniseMode mode) {
  return ApplyRead(ReadRow(x, y, mode, static_cast<int>(mode)), mode);
}

bool Tracker::SettledStartRead(int x, int y, RecogniseMode mode, Reading& reading) {
  reading = ReadRow(x, y, mode, static_cast<int>(mode));
  if (!settle_.Settled(reading, StartSettleReads())) return false;
  settle_.Restart();
  return true;
}

}  // namespace ddz
