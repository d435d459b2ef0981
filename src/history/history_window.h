// The play history window: every card the two opponents have played in the current deal, in two
// rows, in play order with a thin divider between one play and the next or grouped by rank (big
// joker first), switched by a toggle button; and a close button. It reads the deal's turn log and
// draws; the window's owner loads, places and closes it.
#pragma once

#include <array>

#include "game/deal_model.h"
#include "history/history_scene.h"
#include "hover/skinned_window.h"

namespace ddz::history {

// Which order the rows show. The values are the toggle faces that switch to them: face 1 ("123")
// switches to rank order, face 2 ("TT") back to play order.
enum class RowOrder : int { kRank = 1, kPlay = 2 };

class HistoryWindow : public hover::SkinnedWindow {
 public:
  explicit HistoryWindow(hover::CloseRequests& closer);

  // The deal whose log the rows show; until then they show nothing.
  void SetDeal(const DealModel& model) { model_ = &model; }

  // The window loads: play order, the toggle and its note as they first show, every play so far.
  void Load() override;

  // Redraws both rows from the log in the current order.
  void ShowDetail();
  // Empties both rows for a new deal; the order stays.
  void InitDetail();

  RowOrder ShowOrder() const { return order_; }
  // Switches the rows to `order`, as the toggle does.
  void SwitchTo(RowOrder order);

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(hover_.tmrPOS, [this] { hover_.OnTick(); });
  }

 private:
  void ShowPlayOrder();
  void ShowRankOrder();
  // Gives a row's slots from `first` on no picture.
  void ClearRowFrom(int seat, int first);
  void HideDividers();
  // A press on a card slot drags the window like one on its body; the note and the dividers
  // take no press.
  bool IsPassive(scene::ImageId image) const override;
  void OnButtonRelease(int button, bool inside) override;
  // The toggle and the note show `face` and the note of the order it names.
  void ShowToggleFace(int face);

  scene::ImageId Slot(int seat, int n) const {
    return slots_[static_cast<std::size_t>(SlotIndex(seat, n))];
  }
  scene::ImageId Divider(int index) const { return dividers_[static_cast<std::size_t>(index)]; }

  const DealModel* model_ = nullptr;
  RowOrder order_ = RowOrder::kPlay;
  // Image ids by their index, looked up once: a redraw touches every slot.
  std::array<scene::ImageId, 2 * kSlotsPerRow + 1> slots_{};
  std::array<scene::ImageId, 2 * kDividersPerRow + 1> dividers_{};
};

}  // namespace ddz::history
