// The history, replay, insight and record windows as the main window and the program's start and
// end use them. The first three also follow the deal (DealWindows).
#pragma once

#include <functional>
#include <vector>

#include "game/deal_display.h"
#include "game/deal_model.h"
#include "platform/geometry.h"
#include "scene/picture_id.h"

namespace ddz {

class CompanionWindows : public DealWindows {
 public:
  // The deal whose log the windows show; given once, before anything else.
  virtual void FollowDeal(const DealModel& /*model*/) {}
  // At start: the history window, then the replay window, each placed from its own record; then
  // the insight window when it was open as the program last ended.
  virtual void LoadAtStart() = 0;
  // Shows the window, loading it first when it is closed.
  virtual void ShowHistory() = 0;
  virtual void ShowReplay() = 0;
  // Opens the insight window, or closes it when it is open.
  virtual void ToggleInsight() = 0;
  // Opens the record window, or closes it when it is open.
  virtual void ToggleRecord() = 0;
  // Opens the count strip, or closes it when it is open.
  virtual void ToggleStrip() {}
  // The game window's outer rectangle in screen pixels, at each sample of its place.
  virtual void FollowGameWindow(const platform::Rect& /*game*/) {}
  // Brings every open one to the front.
  virtual void Raise() = 0;
  // The monitors changed: each loaded window that no longer shows on them is brought back.
  virtual void FitToMonitors() {}
  // Where the shown ones are, in the hosts' units.
  virtual std::vector<scene::Rect> ShownPlaces() { return {}; }
  // The other windows (the main window, the game window) that one brought back onto a monitor
  // must not lie over, in the hosts' units.
  virtual void SetWindowsToKeepClear(std::function<std::vector<scene::Rect>()> /*windows*/) {}
  // At the program's end: the history window unloads (saving its record), then the replay window,
  // then the insight and record windows (whose preferences keep whether they were open).
  virtual void UnloadAll() = 0;
  // The display is lost: each open window's place is saved as it stands, nothing more.
  virtual void KeepPlaces() {}
};

}  // namespace ddz
