// Plays a table show in real time for a window, whatever toolkit the window is made with: paints
// each scene when it is due and says how long until the next one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "sim/image.h"
#include "table_show.h"

namespace ddztable {

// The real time of a show time at `speed`. The idle lead-in keeps its length whatever the speed:
// it is there for a counter to find the window, which takes up to a second.
std::int64_t ScaledMs(std::int64_t ms, double speed);

class ShowPlayer {
 public:
  // `on_deal_begun` is told whenever the show starts a new deal.
  ShowPlayer(TableShow& show, double speed, std::function<void()> on_deal_begun);

  // Paints the scene now due into `image` and gives the milliseconds until the next step is due.
  // Nothing when no step follows: the show is held, and its table stays as it is, or it is over.
  std::optional<int> Step(ddzsim::Image& image);
  // The last deal's closing scene has been shown for its time: the window closes.
  bool over() const { return over_; }

 private:
  TableShow& show_;
  double speed_;
  std::function<void()> on_deal_begun_;
  std::optional<ShownScene> next_;
  int deals_seen_ = 0;
  bool over_ = false;
};

}  // namespace ddztable
