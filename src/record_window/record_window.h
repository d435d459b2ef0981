// The record window: the player's record from the journal of deals. A small table of deals, wins
// and losses by role, bombs and rockets for today, this month and all time; below it the last
// deals, newest first, a page at a time (start time, role, result, base cards, a mark for
// warnings), each row replaying its deal in the replay window when pressed; under them, while
// the journal is read, a word saying so, and then how many of its lines were passed over. It
// reads the record it is given and draws; the window's owner loads, places and closes it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "hover/skinned_window.h"
#include "journal/journal_reader.h"
#include "journal/journal_stats.h"
#include "journal/record_book.h"
#include "record_window/record_scene.h"

namespace ddz::record_window {

// What the window asks of its owner when a row is pressed.
class PastDeals {
 public:
  virtual ~PastDeals() = default;
  // Replays deal `index` of the record (oldest first) in the replay window. False, with what
  // went wrong in `error`, when the deal cannot be read back; the replay is then left as it was.
  virtual bool ReplayPastDeal(std::size_t index, std::string& error) = 0;
};

class RecordWindow : public hover::SkinnedWindow {
 public:
  RecordWindow(hover::CloseRequests& closer, PastDeals& past_deals);

  // The window loads: its faces hidden, the first page of what it was last given.
  void Load() override;
  void Unload() override;

  // The journal is still being read: no figures, the word that says so.
  void ShowReading();
  // The record: every deal, oldest first, the statistics, the lines passed over (the first few,
  // and how many more). The window reads the vectors while it shows them: the caller keeps
  // them, and calls again when they change. The page shown stays the same.
  void ShowRecord(const std::vector<journal::DealSummary>& deals, const journal::Statistics& stats,
                  const std::vector<journal::SkippedLine>& skipped, std::size_t more_skipped = 0);

  // The page buttons: a page of newer deals, of older ones; nothing where there is none.
  void ShowNewer();
  void ShowOlder();
  // The page shown: 0 the newest deals.
  int Page() const { return page_; }
  bool HasNewer() const { return page_ > 0; }
  bool HasOlder() const;

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(hover_.tmrPOS, [this] { OnHoverTick(); });
  }

 private:
  // The deal of row `row` of the page shown, as an index of the record; nothing for an empty row.
  std::optional<std::size_t> DealOfRow(int row) const;
  void ShowStats(const journal::Statistics* stats);
  void ShowCell(int row, int column, const std::string& text, const std::string& tooltip);
  void ShowRows();
  void ShowRow(int row, const journal::DealSummary* deal, const std::string& tooltip);
  void ShowNote();
  void ShowPageFaces();
  void SetPicture(const char* name, int index, scene::PictureId picture, std::string tooltip);
  void OnHoverTick();
  void ChooseRow(int row);
  bool IsPassive(scene::ImageId image) const override;
  void OnButtonRelease(int button, bool inside) override;
  void OnOtherPress(scene::ImageId image) override;
  bool OnOtherRelease(scene::Point p) override;

  PastDeals& past_deals_;
  bool reading_ = true;
  const std::vector<journal::DealSummary>* deals_ = nullptr;
  const std::vector<journal::SkippedLine>* skipped_ = nullptr;
  std::size_t more_skipped_ = 0;
  journal::Statistics stats_;
  int page_ = 0;
  // Deals that could not be read back, with why: their rows say so.
  std::map<std::size_t, std::string> unreadable_;
  // A press on a row, waiting for its release there.
  std::optional<int> pressed_row_;
};

}  // namespace ddz::record_window
