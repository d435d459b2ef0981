// The history and replay windows as the program has them. Each is loaded (its open flag set,
// placed from its settings record, its rows or boxes following the deal) or closed (hidden, its
// place saved). The main window's buttons show them, loading a closed one first; a reset loads a
// closed one again, hidden, so that its rows stay current until the user opens it. While a window
// is closed, the deal's calls to redraw it pass it by.
#pragma once

#include "history/history_window.h"
#include "replay/replay_window.h"
#include "settings/settings_file.h"
#include "shell/companion_windows.h"

namespace ddz {

class Companions : public CompanionWindows, private hover::CloseRequests {
 public:
  explicit Companions(SettingsStore& settings);
  Companions(const Companions&) = delete;
  Companions& operator=(const Companions&) = delete;

  history::HistoryWindow& history() { return history_; }
  replay::ReplayWindow& replay() { return replay_; }
  // The toolkit windows that show them; they exist, hidden, while a window is closed.
  void AttachHosts(scene::WindowHost& history_host, scene::WindowHost& replay_host);

  // The windows' open flags: set while a window is loaded, shown or not.
  bool DetailOpen() const { return history_record_.loaded; }
  bool PlayerOpen() const { return replay_record_.loaded; }

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    history_.AddTimersTo(clock);
    replay_.AddTimersTo(clock);
  }

  void FollowDeal(const DealModel& model) override;
  void LoadAtStart() override;
  void ShowHistory() override { Show(history_record_); }
  void ShowReplay() override { Show(replay_record_); }
  void Raise() override;
  void UnloadAll() override;

  // The deal's calls.
  void ShowDetail() override;
  void Play() override;
  void InitDetail() override;
  void InitPlayer() override;

 private:
  // One companion window: its logic, the toolkit window that shows it, the settings record of
  // its place, and whether it is loaded.
  struct Companion {
    hover::SkinnedWindow& window;
    SettingsRecord record;
    scene::WindowHost* host = nullptr;
    bool loaded = false;
  };

  void CloseWindow(hover::SkinnedWindow& window) override {
    Unload(&window == &history_ ? history_record_ : replay_record_);
  }
  // Sets the open flag, places the window from its record and loads its logic; nothing when it
  // is loaded already.
  void Load(Companion& c);
  // Loads the window, then shows it in front.
  void Show(Companion& c);
  // Saves the window's place in its record, hides it and clears its open flag.
  void Unload(Companion& c);

  SettingsStore& settings_;
  history::HistoryWindow history_;
  replay::ReplayWindow replay_;
  Companion history_record_;
  Companion replay_record_;
};

}  // namespace ddz
