// The tips banner and the blinking star at the foot of the main window: while no deal is
// followed, every five seconds the next tip rolls up into view from below the window's edge, and
// the red star blinks over the skin's yellow one.
#pragma once

#include <array>

#include "clock/timer.h"
#include "scene/scene.h"

namespace ddz::board {

class TipsBanner {
 public:
  explicit TipsBanner(scene::Scene& scene);

  Timer tmrTipInterval{5000, true};
  Timer tmrTipMove{20, false};
  Timer tmrStar{300, true};

  // Loads the two tips and shows the first at rest.
  void SetRollTips();
  // A deal is being followed: no new roll, no star. A roll under way finishes.
  void Stop();
  // Waiting for a deal again.
  void Start();

  void OnTipIntervalTick();
  void OnTipMoveTick();
  void OnStarTick();

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(tmrTipInterval, [this] { OnTipIntervalTick(); });
    clock.Add(tmrTipMove, [this] { OnTipMoveTick(); });
    clock.Add(tmrStar, [this] { OnStarTick(); });
  }

 private:
  scene::Scene& scene_;
  scene::ImageId tips_;
  scene::ImageId star_;
  std::array<int, 4> tip_list_{};
  int tip_count_ = 0;
  int tip_next_ = 0;
};

}  // namespace ddz::board
