// The watch over the play last counted: a client stalled part way through painting a play shows
// its first cards for as long as it stalls, long enough for them to settle. Until the next turn
// counts, the row is read again; one that has grown from the cards counted and settles is the
// whole play, logged again in their place over the deal as it stood before them.
#include <algorithm>
#include <vector>

#include "game/tracker.h"
#include "recognition/seat_scan.h"

namespace ddz {
namespace {

// Every card counted is in `row`, and `row` has more: the same play, painted further.
bool GrowsFrom(const Reading& row, const Reading& counted) {
  if (row.kind != Reading::Kind::kCards || row.cards.count <= counted.cards.count) return false;
  const auto begin = row.cards.cards.begin();
  const auto end = begin + row.cards.count;
  for (int i = 0; i < counted.cards.count; ++i) {
    if (std::find(begin, end, counted.cards[i]) == end) return false;
  }
  return true;
}

}  // namespace

bool Tracker::PlayGrew() {
  PlayWatch& watch = *watch_;
  const int seat = watch.counted.where;
  const SeatScan scan = ScanSeatLine(capture_, seat);
  Reading row;
  if (scan.glyph) row = ReadRow(scan.glyph->x, scan.glyph->y, RecogniseMode::kPlay, seat);
  if (!GrowsFrom(row, watch.counted)) {
    watch.grown.Restart();
    return false;
  }
  if (!watch.grown.Settled(row, PlaySettleReads())) return false;

  const PlayWatch counted = std::move(watch);
  const int turn = counted.before.LogCount;
  const std::vector<guard::Warning> shown = model_.Warnings;
  model_ = counted.before;
  guard_ = counted.guard_before;
  settle_.Restart();
  // What the windows show of the cards counted, the whole play shows again and more.
  CountPlay(row, counted.before, counted.guard_before);
  if (model_.LogCount <= turn) return true;  // the deal ended or was dropped
  // New warnings have been shown with the ones before them; the count's own may have gone.
  const bool added = model_.Warnings.size() > counted.before.Warnings.size();
  if (!added && model_.Warnings != shown) display_.ShowWarnings(model_);
  windows_.ShowTurnAgain(turn);
  return true;
}

}  // namespace ddz
