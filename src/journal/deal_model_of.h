// A past deal of the journal as the deal model the replay window reads: its turn log, in the
// order the seats played, and the landlord that the seat of each turn is counted from.
#pragma once

#include "game/deal_model.h"
#include "journal/journal_deal.h"

namespace ddz::journal {

// The model of `deal` for replaying it: the landlord, the turn log (each play's ranks as read,
// each pass as a pass) and the count of logged turns, with the base and face-up cards and the
// warnings. A deal without a landlord counts its turns from the first turn's seat. Turns past the
// log's length, and cards past a turn's, are left out.
DealModel DealModelOf(const JournalDeal& deal);

}  // namespace ddz::journal
