// The history and replay windows as the main window and the program's start and end use them.
// They also follow the deal (DealWindows).
#pragma once

#include "game/deal_display.h"

namespace ddz {

class CompanionWindows : public DealWindows {
 public:
  // At start: the history window, then the replay window, each placed from its own record.
  virtual void LoadAtStart() = 0;
  // Shows the window, loading it first when it is closed.
  virtual void ShowHistory() = 0;
  virtual void ShowReplay() = 0;
  // Brings every open one to the front.
  virtual void Raise() = 0;
  // At the program's end: the history window unloads (saving its record), then the replay window.
  virtual void UnloadAll() = 0;
};

// Until the history and replay windows exist: they never open and follow nothing.
class NoCompanionWindows : public CompanionWindows {
 public:
  void LoadAtStart() override {}
  void ShowHistory() override {}
  void ShowReplay() override {}
  void Raise() override {}
  void UnloadAll() override {}
  void ShowDetail() override {}
  void Play() override {}
  void InitDetail() override {}
  void InitPlayer() override {}
  bool PlayerFollowsGame() const override { return false; }
};

}  // namespace ddz
