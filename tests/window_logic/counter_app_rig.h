// The whole counter without a toolkit: the program's logic on the picture backend, a virtual
// clock, fake toolkit windows and a recording stand-in for the history and replay windows.
// Pointer helpers move the cursor in screen pixels and hand the events to the main window the
// way a host does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clock/virtual_clock.h"
#include "fake_window_host.h"
#include "platform/picture/picture_backend.h"
#include "settings/settings_file.h"
#include "shell/counter_app.h"

namespace ddz::testing {

// Writes down what the main window and the deal ask of the history, replay and insight windows.
class RecordingCompanions : public CompanionWindows {
 public:
  std::vector<std::string> calls;
  // Optional: where UnloadAll's writes go, to check the order of the records at shutdown.
  SettingsStore* settings = nullptr;

  void LoadAtStart() override { calls.push_back("LoadAtStart"); }
  void ShowHistory() override { calls.push_back("ShowHistory"); }
  void ShowReplay() override { calls.push_back("ShowReplay"); }
  void ToggleInsight() override { calls.push_back("ToggleInsight"); }
  void ToggleRecord() override { calls.push_back("ToggleRecord"); }
  void Raise() override { calls.push_back("Raise"); }
  void UnloadAll() override;
  void KeepPlaces() override { calls.push_back("KeepPlaces"); }
  void ShowDetail() override { calls.push_back("ShowDetail"); }
  void Play() override { calls.push_back("Play"); }
  void ShowTurnAgain(int turn) override {
    calls.push_back("ShowTurnAgain " + std::to_string(turn));
  }
  void InitDetail() override { calls.push_back("InitDetail"); }
  void InitPlayer() override { calls.push_back("InitPlayer"); }
  void ShowInsight() override { calls.push_back("ShowInsight"); }
  void InitInsight() override { calls.push_back("InitInsight"); }
};

class CounterAppRig {
 public:
  // Records in memory unless `settings` is given.
  explicit CounterAppRig(SettingsStore* settings = nullptr);
  CounterAppRig(const CounterAppRig&) = delete;
  CounterAppRig& operator=(const CounterAppRig&) = delete;

  // Puts the game window on the screen; the counter finds it within a second.
  void ShowGameWindow();

  // Pointer in window pixels of the main window: the cursor moves there and the window is told.
  void MoveTo(scene::Point p);
  void Press(scene::Point p);
  void Release(scene::Point p);
  // The cursor moves (screen follows window pixels) without an event reaching the window, as when
  // it leaves the window quickly.
  void PlaceCursor(scene::Point p);

  bool Shown(const char* name, int index = 0) const;
  scene::PictureId PictureOf(const char* name, int index = 0) const;
  scene::Point PosOf(const char* name, int index = 0) const;

  MemorySettings memory_settings;
  SettingsStore& settings;
  VirtualClock clock;
  platform::PictureBackend backend;
  RecordingCompanions companions;
  int quits = 0;
  CounterApp app;
  FakeWindowHost host;
  scene::Scene& scene;
};

}  // namespace ddz::testing
