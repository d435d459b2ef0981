/*
 * Drives a tracker with timed pictures on one virtual clock, recording the deal at each reset.
 */
#include "tracker_rig.h"

namespace ddz::testing {

TrackerRig::TrackerRig()
    : backend([this] { return clock.Now(); }), tracker(backend, display, windows) {
  // Shown first, so the caption search below can find it.
  backend.ShowGameWindow(kClient153.caption, {175, 8, 175 + 1006, 8 + 629});
  tracker.SetGameWindow(backend.FindTopLevelWindow(kClient153.caption));
  tracker.AddTimersTo(clock);
  tracker.SetResetObserver([this](const DealModel& m, DealEnd reason) {
    resets.push_back({m, reason});
  });
}

// The picture is stamped before the clock advances, so those ticks see it.
void TrackerRig::Show(const platform::Picture& picture, int ms) {
  backend.timeline().Show(clock.Now(), picture);
  clock.Advance(ms);
}

}  // namespace ddz::testing
