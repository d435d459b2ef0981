// The insight window: what the deal tells of the two opponents' hands, side by side (the cards
// each is known to hold, the likeliest bombs and the rocket, the chance of any bomb, the highest
// single, pair and triple it may hold), and below them the deal's warnings: turns that broke the
// game's rules or the count, which suggest a misread. It reads the deal model and draws; the
// window's owner loads, places and closes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/deal_model.h"
#include "hover/skinned_window.h"
#include "insight/infer.h"
#include "insight_window/insight_scene.h"

namespace ddz::insight_window {

// The chance picture for `p`: whole percent, with "<1%" and ">99%" for chances that round to a
// certainty they are not.
int PercentIndex(double p);

// The bar picture for `p`: as PercentIndex, with a sliver for "<1%" and 99 for ">99%".
int BarIndex(double p);

// One bomb or the rocket (rank 17) that a hand may hold, with its chance.
struct Chance {
  CardRank rank = 0;
  double p = 0;
  friend bool operator==(const Chance&, const Chance&) = default;
};
// Every bomb and the rocket with a chance above 0, the likeliest first (the higher rank first
// among equals).
std::vector<Chance> ChancesOf(const OpponentInsight& hand);

class InsightWindow : public hover::SkinnedWindow {
 public:
  explicit InsightWindow(hover::CloseRequests& closer);

  // The deal whose figures the window shows; until then it shows none.
  void SetDeal(const DealModel& model) { model_ = &model; }
  // What the record button on the title strip does.
  void SetRecordAction(std::function<void()> action) { record_action_ = std::move(action); }

  // The window loads: the figures and warnings of the deal so far.
  void Load() override;

  // Shows the figures and the warnings the deal gives now.
  void ShowInsight();
  // Empties the window for a new deal.
  void InitInsight();

 private:
  void ShowColumn(int seat, const OpponentInsight* hand);
  void ShowKnown(int seat, const OpponentInsight* hand);
  void ShowChances(int seat, const OpponentInsight* hand);
  void ShowTops(int seat, const OpponentInsight* hand);
  // The warnings of `deal`, whose turn log gives their seats and cards.
  void ShowWarnings(const DealModel& deal);
  void ShowWarningRow(int row, const DealModel& deal, const guard::Warning* warning);
  void SetPicture(const char* name, int index, scene::PictureId picture, std::string tooltip);
  bool IsPassive(scene::ImageId image) const override;
  void OnButtonRelease(int button, bool inside) override;

  const DealModel* model_ = nullptr;
  std::function<void()> record_action_;
};

}  // namespace ddz::insight_window
