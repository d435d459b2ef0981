#include "game/tracker.h"

namespace ddz {

Tracker::Tracker(platform::Platform& platform, DealDisplay& display, DealWindows& windows)
    : platform_(platform),
      display_(display),
      windows_(windows),
      tally_(model_, display_),
      capture_(platform_) {}

Tracker::TickState Tracker::State() const {
  return TickState{model_,           settle_.last(),  settle_.seen(),
                   tmrStart.enabled, tmrEmit.enabled, game_window_};
}

template <typename Tick>
void Tracker::RunTick(Tick tick) {
  TickState before = State();
  tick();
  if (State() == before) {
    idle_after_ = std::move(before);
  } else {
    idle_after_.reset();
  }
}

void Tracker::OnStartTick() {
  RunTick([this] { StartTick(); });
}

void Tracker::OnEmitTick() {
  RunTick([this] { EmitTick(); });
}

bool Tracker::Idle() const {
  return idle_after_ && *idle_after_ == State();
}

}  // namespace ddz
