// The counter as a program, toolkit-free: the working parts (deal and game window tracking), the
// main window, the history and replay windows, and the program's start and end with the settings
// file of window positions. A host gives the windows their toolkit windows and fires the timers.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/main_window.h"
#include "journal/deal_journal.h"
#include "platform/platform.h"
#include "settings/settings_file.h"
#include "shell/companion_windows.h"
#include "tracking/counter_core.h"

namespace ddz {

inline constexpr int kTwipsPerPixel = 15;

// A window's top-left corner as a settings record (twips), and back.
PosRecord TwipsRecordOf(scene::Point pixels);
scene::Point PixelsOf(PosRecord twips);

class CounterApp : public board::MainWindowActions {
 public:
  // `quit` ends the program's event loop once the windows have closed.
  CounterApp(platform::Platform& platform, SettingsStore& settings, CompanionWindows& companions,
             std::function<void()> quit);
  ~CounterApp() override;
  CounterApp(const CounterApp&) = delete;
  CounterApp& operator=(const CounterApp&) = delete;

  board::MainWindow& main_window() { return main_window_; }
  CounterCore& core() { return core_; }
  const DealModel& model() const { return core_.tracker.model(); }

  // Start-up, once the main window has its host: the settings file is created when missing, with
  // the windows' first places laid out on the main window's monitor (FirstPlaces), the history
  // and replay windows load, the main window takes its remembered place and shows, and the tips
  // begin. Every window's place is brought onto the monitors present when it would not show.
  void Load();

  // The monitors changed (one added or taken away, a panel moved): every window of the counter,
  // and the game window, that no longer shows on them is brought back onto the nearest.
  void FitToMonitors();

  // Timers due at the same moment fire in this order: game window, deal, then the main window's.
  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    core_.AddTimersTo(clock);
    main_window_.AddTimersTo(clock);
  }

  // Keeps every deal from now on: appended to the journal in `folder` (none: written nowhere)
  // and handed to the journal's listeners. Once, before the program loads.
  journal::DealJournal& KeepJournal(std::optional<std::filesystem::path> folder);

  // A second start of the counter asked for the windows.
  void BringToFront();

  void RestartCounting() override;
  void ShowHistory() override { companions_.ShowHistory(); }
  void ShowReplay() override { companions_.ShowReplay(); }
  void ToggleInsight() override { companions_.ToggleInsight(); }
  void ToggleRecord() override { companions_.ToggleRecord(); }
  void ToggleStrip() override { companions_.ToggleStrip(); }
  // Keeps the deal being followed in the journal, saves the main window's place and the game
  // window's, then lets the other windows save theirs as they close; the program then ends. Runs
  // once, however often it is asked.
  void CloseProgram() override;
  // The display is gone, and the windows with it: the deal being followed is kept as ended by
  // the game window's loss, and every window's place is written as it stood. Nothing is asked
  // of the windows' hosts beyond their places; the caller ends the program. Runs once, and
  // CloseProgram after it does nothing.
  void CloseForLostDisplay();
  bool Closed() const { return closed_; }

 private:
  // The main window's line shows, from start-up on, the files that cannot be written.
  void ListenForWriteTroubles();
  // Writes the main window's place and the game window's into the settings file.
  void KeepPlaces();
  // Writes the windows' first places into the settings file of a first start.
  void KeepFirstPlaces();
  // The main window's rectangle, and the game window's where it is (or, before it is found, where
  // it will go), in the main window's host's units.
  scene::Rect MainRect();
  std::optional<scene::Rect> GameRect();
  // What a window of the counter brought back onto a monitor must keep clear of, besides the
  // companion windows: the main window once placed, and the game window.
  std::vector<scene::Rect> MainAndGame();
  // The counter's shown windows in screen pixels, which a game window brought back keeps clear of.
  std::vector<scene::Rect> CounterWindowsOnScreen();

  platform::Platform& platform_;
  SettingsStore& settings_;
  CompanionWindows& companions_;
  std::function<void()> quit_;
  board::MainWindow main_window_;
  CounterCore core_;
  std::unique_ptr<journal::DealJournal> journal_;
  bool loaded_ = false;
  bool main_placed_ = false;
  bool closed_ = false;
  bool listening_ = false;
};

}  // namespace ddz
