// A tracker wired to the picture backend, recording fakes of the windows and a virtual clock,
// with the game window present from the start: what the integration tests drive.
#pragma once

#include <string>
#include <vector>

#include "clock/virtual_clock.h"
#include "game/tracker.h"
#include "platform/picture/picture_backend.h"
#include "recognition/client_layout.h"
#include "recording_display.h"

namespace ddz::testing {

// The deal as it stood when a reset began, and why.
struct ResetSnapshot {
  DealModel model;
  DealEnd reason;
};

class TrackerRig {
 public:
  TrackerRig();
  TrackerRig(const TrackerRig&) = delete;
  TrackerRig& operator=(const TrackerRig&) = delete;

  // Puts `picture` on screen now and lets `ms` milliseconds of ticks run over it.
  void Show(const platform::Picture& picture, int ms);

  VirtualClock clock;
  platform::PictureBackend backend;
  RecordingDisplay display;
  RecordingWindows windows;
  Tracker tracker;
  std::vector<ResetSnapshot> resets;

  const DealModel& model() const { return tracker.model(); }
};

}  // namespace ddz::testing
