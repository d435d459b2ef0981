#include "game/tracker.h"

#include <algorithm>

namespace ddz {

Tracker::Tracker(platform::Platform& platform, DealDisplay& display, DealWindows& windows)
    : platform_(platform),
      display_(display),
      windows_(windows),
      tally_(model_, display_),
      capture_(platform_, kClient153) {}

Tracker::TickState Tracker::State() const {
  TickState state;
  state.model = model_;
  state.settling = settle_.last();
  state.settle_seen = settle_.seen();
  if (watch_) {
    state.watched = watch_->counted;
    state.grown_settling = watch_->grown.last();
    state.grown_seen = watch_->grown.seen();
  }
  state.start_on = tmrStart.enabled;
  state.emit_on = tmrEmit.enabled;
  state.window = game_window_;
  state.read_problem = read_problem_;
  return state;
}

template <typename Tick>
void Tracker::RunTick(Tick tick) {
  TickState before = State();
  tick();
  TickState after = State();
  if (after == before) {
    rest_after_ = std::move(after);
    only_counted_ = false;
    return;
  }
  // A read that settles and has not counted yet, its first or another equal one: the only change
  // is the settle's, and over the same pixels the next ticks read the same and only count.
  before.settling = after.settling;
  before.settle_seen = after.settle_seen;
  if (after == before && after.settle_seen >= 1 && after.settle_seen < settle_.needed()) {
    rest_after_ = std::move(after);
    only_counted_ = true;
    return;
  }
  rest_after_.reset();
}

void Tracker::OnStartTick() {
  RunTick([this] { StartTick(); });
}

void Tracker::OnEmitTick() {
  RunTick([this] { EmitTick(); });
}

bool Tracker::Idle() const {
  return RestableTicks() == kRestUntilChange;
}

int Tracker::RestableTicks() const {
  if (!rest_after_ || !(*rest_after_ == State())) return 0;
  if (!only_counted_) return kRestUntilChange;
  // The tick that completes the settle reads, and acts on what it reads.
  return settle_.needed() - settle_.seen() - 1;
}

void Tracker::CountRestedTicks(int ticks) {
  const int restable = RestableTicks();
  if (restable == kRestUntilChange || ticks <= 0) return;
  settle_.CountAgain(std::min(ticks, restable));
  rest_after_ = State();
}

}  // namespace ddz
