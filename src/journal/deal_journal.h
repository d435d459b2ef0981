// The journal kept while a tracker follows deals: each deal, as it ends, is appended to its
// month's file in the journal folder and handed to whoever shows the player's record. A deal
// still being followed when the program ends is kept as far as it went.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "game/tracker.h"
#include "journal/journal_deal.h"
#include "journal/journal_writer.h"
#include "offline/deal_recorder.h"

namespace ddz::journal {

class DealJournal {
 public:
  // Holds the tracker's deal observers. Without a folder nothing is written (there is no place
  // for the journal, or the user asked for none), and deals are still handed on.
  DealJournal(Tracker& tracker, std::optional<std::filesystem::path> folder);
  DealJournal(const DealJournal&) = delete;
  DealJournal& operator=(const DealJournal&) = delete;

  // Told of every deal as it ends, after its line was written or failed to be: `written` is
  // false for a deal the journal does not hold (its line could not be written; always true
  // when the journal writes nowhere by choice).
  using KeptListener = std::function<void(const JournalDeal&, bool written)>;
  void AddKeptListener(KeptListener listener) { listeners_.push_back(std::move(listener)); }
  // Told of every deal as it begins.
  void SetOnDealStart(std::function<void(const DealModel&)> on_start) {
    recorder_.SetOnDealStart(std::move(on_start));
  }

  // The program ends: an open deal is kept with the state the model holds now, ended as `end`
  // says (the display lost: the game window went with it).
  void Finish(DealEnd end = DealEnd::kInputEnd) { recorder_.Finish(end); }

  bool Writes() const { return writer_.has_value(); }

 private:
  void Keep(const DealReport& report);

  DealRecorder recorder_;
  std::optional<JournalWriter> writer_;
  std::vector<KeptListener> listeners_;
};

// Milliseconds since 1970 on the system's clock: the moments the counter's deals start and end.
std::int64_t WallClockMs();

}  // namespace ddz::journal
