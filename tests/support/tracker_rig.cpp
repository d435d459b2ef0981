#include "tracker_rig.h"

namespace ddz::testing {

TrackerRig::TrackerRig()
    : backend([this] { return clock.Now(); }), tracker(backend, display, windows) {
  windows.Attach(tracker.model());
  // The history and replay windows are loaded when the counter starts.
  tracker.model().DetailOpen = true;
  tracker.model().PlayerOpen = true;
  backend.ShowGameWindow(kGameCaption, {175, 8, 175 + 1006, 8 + 629});
  tracker.SetGameWindow(backend.FindTopLevelWindow(kGameCaption));
  clock.Add(tracker.tmrStart, [this] { tracker.OnStartTick(); });
  clock.Add(tracker.tmrEmit, [this] { tracker.OnEmitTick(); });
  tracker.SetResetObserver([this](const DealModel& m, ResetReason reason) {
    resets.push_back({m, reason});
  });
}

void TrackerRig::Show(const platform::Picture& picture, int ms) {
  backend.timeline().Show(clock.Now(), picture);
  clock.Advance(ms);
}

}  // namespace ddz::testing
