// The history and replay windows as the program has them. Each is loaded (its open flag set,
// placed from its settings record, its rows or boxes following the deal) or closed (hidden, its
// place saved). The main window's buttons show them, loading a closed one first; a reset loads a
// closed one again, hidden, so that its rows stay current until the user opens it.
#pragma once

#include "history/history_window.h"
#include "replay/replay_window.h"
#include "settings/settings_file.h"
#include "shell/companion_windows.h"

namespace ddz {

class Companions : public CompanionWindows,
                   private history::HistoryWindowActions,
                   private replay::ReplayWindowActions {
 public:
  explicit Companions(SettingsStore& settings);
  Companions(const Companions&) = delete;
  Companions& operator=(const Companions&) = delete;

  history::HistoryWindow& history() { return history_; }
  replay::ReplayWindow& replay() { return replay_; }
  // The toolkit windows that show them; they exist, hidden, while a window is closed.
  void AttachHosts(scene::WindowHost& history_host, scene::WindowHost& replay_host);

  bool HistoryLoaded() const { return history_loaded_; }
  bool ReplayLoaded() const { return replay_loaded_; }

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    history_.AddTimersTo(clock);
    replay_.AddTimersTo(clock);
  }

  void FollowDeal(DealModel& model) override;
  void LoadAtStart() override;
  void ShowHistory() override;
  void ShowReplay() override;
  void Raise() override;
  void UnloadAll() override;

  // The deal's calls. One that reaches a closed window loads it again, hidden.
  void ShowDetail() override;
  void Play() override;
  void InitDetail() override;
  void InitPlayer() override;
  bool PlayerFollowsGame() const override;

 private:
  void CloseHistory() override { UnloadHistory(); }
  void CloseReplay() override { UnloadReplay(); }
  void LoadHistory();
  void LoadReplay();
  // Saves the window's place in its record, hides it and clears its open flag.
  void UnloadHistory();
  void UnloadReplay();

  SettingsStore& settings_;
  DealModel* model_ = nullptr;
  history::HistoryWindow history_;
  replay::ReplayWindow replay_;
  scene::WindowHost* history_host_ = nullptr;
  scene::WindowHost* replay_host_ = nullptr;
  bool history_loaded_ = false;
  bool replay_loaded_ = false;
};

}  // namespace ddz
