// The count strip: one line of ranks, each with how many of its cards are still out (neither in
// the own hand nor played by anyone; the base cards and the face-up card count as out until they
// are played, as on the main window's board), and at its ends the two opponents' counts with the
// landlord marked. It reads the deal model and draws; its owner loads, places and closes it and
// says whether it is docked to the game window (its dock mark shows only while it is not).
#pragma once

#include <functional>

#include "game/deal_model.h"
#include "hover/skinned_window.h"
#include "strip/strip_scene.h"

namespace ddz::strip {

// The picture of a rank's number of cards still out: marked when the whole rank is, dim at 0.
scene::PictureId LeftPicture(CardRank rank, int left);

class StripWindow : public hover::SkinnedWindow {
 public:
  explicit StripWindow(hover::CloseRequests& closer);

  // The deal whose counts the strip shows; until then it shows none.
  void SetDeal(const DealModel& model) { model_ = &model; }
  // What a press on the dock mark does.
  void SetDockAction(std::function<void()> action) { dock_action_ = std::move(action); }

  // The window loads: the counts of the deal so far.
  void Load() override;
  // Shows the counts the deal gives now: the ranks' once the own hand is read, the opponents'
  // once the landlord is known.
  void ShowCounts();
  // Empties the strip for a new deal.
  void InitCounts();
  // The dock mark shows while the strip is undocked.
  void ShowDocked(bool docked);

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(hover_.tmrPOS, [this] { OnHoverTick(); });
  }
  void OnHoverTick();

 private:
  void ShowRanks(const DealModel* deal);
  void ShowSeats(const DealModel* deal);
  bool IsPassive(scene::ImageId image) const override;
  void OnButtonRelease(int button, bool inside) override;

  const DealModel* model_ = nullptr;
  std::function<void()> dock_action_;
  bool docked_ = true;
};

}  // namespace ddz::strip
