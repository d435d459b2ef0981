// The count strip as the program has it: open or closed, docked to the game window or standing
// where the player dragged it, all three kept in the preferences. Docked, it follows the game
// window's place as sampled (once a second) and shows once that place is known; a drag undocks
// it (seen at the next sample, or as it closes, as a place other than the one it was docked at),
// and the dock mark docks it again. Undocked, its place is its own, brought onto the monitors
// present as the other windows' are. A new player's strip is open and docked.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "scene/window_host.h"
#include "settings/preferences.h"
#include "strip/strip_window.h"

namespace ddz::strip {

inline constexpr const char* kStripOpenKey = "count_strip.open";
inline constexpr const char* kStripDockedKey = "count_strip.docked";
inline constexpr const char* kStripXKey = "count_strip.x";
inline constexpr const char* kStripYKey = "count_strip.y";
// An undocked strip's place before it has one of its own.
inline constexpr scene::Point kStripDefaultPlace{175, 650};

class CountStrip {
 public:
  CountStrip(PreferenceStore& preferences, hover::CloseRequests& closer);
  CountStrip(const CountStrip&) = delete;
  CountStrip& operator=(const CountStrip&) = delete;

  StripWindow& window() { return window_; }
  // `fit` brings an undocked place onto the monitors present, clear of the other windows;
  // `others` are those windows, which the docked strip keeps clear of along the game window's
  // edges where it can.
  void AttachHost(scene::WindowHost& host, std::function<scene::Point(scene::Point)> fit,
                  std::function<std::vector<scene::Rect>()> others = {});

  bool Open() const { return loaded_; }
  bool Docked() const { return docked_; }
  // Where the strip is while it shows, in its host's units.
  std::optional<scene::Rect> ShownPlace() const;

  // At start: opened when it was open as the program last ended (or has never ended).
  void LoadAtStart();
  void Toggle();
  // At the program's end: its place and state kept, hidden; the preferences keep that it was
  // open.
  void UnloadAll();
  // The display is lost: its place and state written as they stand.
  void KeepPlace();
  void FitToMonitors();
  void Raise();
  // The game window's outer rectangle in screen pixels, as sampled.
  void FollowGame(const platform::Rect& game);

  // The deal's calls: shown again while open, emptied at a reset.
  void ShowCounts();
  void InitCounts();

 private:
  void Load();
  void Unload();
  void DockAgain();
  // Takes a place other than the one the strip was docked at as a drag: the strip is undocked.
  void NoticeDrag();
  // Puts the docked strip along the game window's last known place, and shows it.
  void Dock();
  void SavePlace();

  PreferenceStore& preferences_;
  StripWindow window_;
  scene::WindowHost* host_ = nullptr;
  std::function<scene::Point(scene::Point)> fit_;
  std::function<std::vector<scene::Rect>()> others_;
  bool loaded_ = false;
  bool docked_ = true;
  std::optional<platform::Rect> game_;     // the game window's last sample, screen pixels
  std::optional<scene::Point> docked_at_;  // where the strip was last docked
};

}  // namespace ddz::strip
