// A real ddz-counter on the test's X display, optionally beside a real ddz-table, with what the
// tests need to look at it and handle it from outside: its window's place, screenshots of it,
// the pointer moved and pressed through xdotool, and the pictures each cell should show.
#pragma once

#include <QImage>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/x11/x11_backend.h"
#include "scene/scene.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"

namespace ddz::testing {

// The desktop's scale for the counter's windows (QT_SCALE_FACTOR), 1 when not set.
double DesktopScale();

// Runs a shell command; its exit status.
int RunCommand(const std::string& command);

// Whether a window of that caption is shown on the display.
bool Visible(const std::string& caption);

class CounterOnDesktop {
 public:
  // A fresh folder for this test with a copy of ddz-counter in it, so that its settings file is
  // the test's own. The game window goes right of the main window, the history and replay
  // windows below the game window, clear of each other at every scale.
  CounterOnDesktop();
  ~CounterOnDesktop();

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path settings_path() const { return dir_ / kSettingsFileName; }
  std::filesystem::path preferences_path() const { return dir_ / kPreferencesFileName; }
  // Writes the insight window's place (`screen`, in screen pixels) and open flag into the
  // preferences, as a run that left it there would have.
  void PlaceInsight(platform::Point screen, bool open);
  // The same for the record window.
  void PlaceRecord(platform::Point screen, bool open);
  // The count strip opens at start, docked to the game window. (The tests of the other windows
  // keep it closed: docked under the game window it would lie over the history window.)
  void OpenStrip();
  // The journal folder the counter keeps and reads, and its log.
  std::filesystem::path journal_path() const { return dir_ / "data" / "ddz-counter" / "journal"; }
  std::filesystem::path log_path() const {
    return dir_ / "state" / "ddz-counter" / "ddz-counter.log";
  }

  // Starts the stand-in playing `seed`'s deal and holding it after `turns` turns.
  void StartTable(int seed, int turns);
  // Plays `deals` deals from `seed` at `speed` with the stand-in's truth written to `truth`, to
  // the stand-in's end: its exit status, nothing when it did not end within `limit`.
  std::optional<int> PlayDeals(int seed, int deals, double speed,
                               const std::filesystem::path& truth, std::chrono::seconds limit);
  // Starts the counter and waits for its main window; false when it did not show.
  bool StartCounter();
  ChildProcess& counter() { return *counter_; }

  // A window of the counter by its caption ("VexoMain", "VexoDetail", "VexoPlayer"): its outer
  // rectangle on the screen, in screen pixels, nothing while it is not up; what the screen shows
  // of it.
  std::optional<platform::Rect> WindowRect(const std::string& caption);
  QImage GrabWindow(const std::string& caption);
  std::optional<platform::Rect> MainWindowRect() { return WindowRect("VexoMain"); }
  QImage GrabMainWindow() { return GrabWindow("VexoMain"); }

  // xdotool on a window's pixels (scene pixels, scaled to the screen); the main window's unless
  // told.
  // Moves the pointer to `p` (100% units) in the window captioned `caption`; false, with the
  // pointer left where it was, when that window is not found.
  bool PointerTo(scene::Point p) { return PointerTo("VexoMain", p); }
  bool PointerTo(const std::string& caption, scene::Point p);
  // Presses or lets go of a mouse button where the pointer is (X's numbers: 1 left, 2 middle,
  // 3 right).
  void ButtonDown(int button = 1);
  void ButtonUp(int button = 1);
  // A press and release at `p` in the window captioned `caption`, after a hover tick has seen
  // the pointer there.
  void ClickAt(const std::string& caption, scene::Point p);

 private:
  void Place(const std::string& window, platform::Point screen, bool open);

  std::filesystem::path dir_;
  std::unique_ptr<platform::X11Backend> x11_;
  std::unique_ptr<ChildProcess> table_;
  std::unique_ptr<ChildProcess> counter_;
};

// What a window shows for one image's cell: the skin under it with the picture drawn over it, at
// the desktop's scale.
QImage ExpectedCell(const scene::Scene& scene, scene::ImageId image, double scale);
// The same cell cut from a screenshot of the window, optionally shifted by a few screen pixels.
QImage CellOf(const QImage& shot, const scene::SceneImage& image, double scale,
              scene::Point shift = {});
// Mean difference per channel of two pictures of the same size; a large number when they differ
// in size.
double MeanDifference(const QImage& a, const QImage& b);

}  // namespace ddz::testing
