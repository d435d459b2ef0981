#include "game/tracker.h"
#include "recognition/card_row.h"
#include "recognition/client_layout.h"

namespace ddz {

bool Tracker::RecogniseCards(int x, int y, RecogniseMode mode) {
  DealModel& m = model_;
  const int pitch = mode == RecogniseMode::kBaseCards ? kBaseCardPitch : kCardPitch;
  bool ok = ReadCardRow(capture_, x, y, pitch, m.ReadCards, m.LastCard) == RowResult::kRead;
  if (ok) {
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

}  // namespace ddz
