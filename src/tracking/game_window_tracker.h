// Finds the game client's window by its caption and the size of its client area (of each client
// the counter knows, kClientLayouts), chooses that client's layout for the tracker, puts it where
// the user last had it and keeps it on top, samples where the user moves it, and starts or drops
// deal following as the window comes and goes (or is replaced by another, however quickly). Two
// timers: the search every second, and the position sample while the window is up.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "clock/timer.h"
#include "game/tracker.h"
#include "platform/platform.h"
#include "recognition/client_layout.h"
#include "settings/settings_file.h"

namespace ddz {

// The top of the game window that must show on a monitor, in screen pixels: its frame's title
// bar, by which the player moves it. A place that shows less is brought back onto a monitor.
inline constexpr int kGameTitleStrip = 30;

class GameWindowTracker {
 public:
  GameWindowTracker(platform::Platform& platform, SettingsStore& settings, Tracker& tracker);

  Timer tmrFindDDZ{1000, true};
  Timer tmrGamePos{1000, false};

  void OnFindTick();
  void OnPosTick();

  platform::WindowHandle GameWnd() const { return game_wnd_; }
  bool GameFound() const { return game_found_; }
  // The last good position of the game window in this run; nothing before the first sample.
  std::optional<PosRecord> LastSample() const { return last_sample_; }

  // Saves the last sample as the remembered place; a run that never sampled keeps the old one.
  void SavePosition();

  // The monitors changed: a game window whose title bar no longer shows whole on them is brought
  // back onto the nearest, and that place is the one kept.
  void FitToMonitors();
  // The windows a game window brought back must not lie over (the counter's own, in screen
  // pixels), where its monitor has room: it is kept above them and would hide them.
  void SetWindowsToKeepClear(std::function<std::vector<platform::Rect>()> windows) {
    keep_clear_ = std::move(windows);
  }
  // Told the window's outer rectangle at every place sample (what follows the game window).
  void SetPlaceListener(std::function<void(const platform::Rect&)> listener) {
    place_listener_ = std::move(listener);
  }

 private:
  // Puts the window at the remembered place, brought onto the monitors present when it would
  // not show there.
  void PlaceFromSettings();
  // Whether a window of the caption is the game's; another is named once in the log.
  bool IsGameWindow(const ClientLayout& layout, platform::WindowHandle window,
                    platform::Size client);
  void Found();
  void Lost(const char* how);
  // Where the window at `window` goes on the monitors present.
  platform::Point OnMonitors(const platform::Rect& window);
  // Moves the window to `place` and keeps that as the sample when it differs from `from`.
  void MoveCorrected(platform::Point from, platform::Point place);

  platform::Platform& platform_;
  SettingsStore& settings_;
  Tracker& tracker_;
  platform::WindowHandle game_wnd_ = platform::kNoWindow;
  const ClientLayout* layout_ = kClientLayouts.front();  // the game window's client
  bool game_found_ = false;
  std::optional<PosRecord> last_sample_;
  std::set<platform::WindowHandle> passed_over_;  // named in the log already
  std::optional<platform::Point> asked_place_;    // where the window was last sent
  bool placement_ignored_said_ = false;
  std::function<std::vector<platform::Rect>()> keep_clear_;
  std::function<void(const platform::Rect&)> place_listener_;
};

}  // namespace ddz
