/*
 * Carries the counter from start to end: start-up reads each remembered place and brings it onto a
 * monitor, a monitor change repeats that check, and either way of closing writes the places back.
 * The main window's place is held in its host's units and stored as twips, while the game window's
 * is stored in screen pixels, so rectangles are converted whenever the two are compared. loaded_,
 * main_placed_ and closed_ decide which steps may run, and the first of the two closing paths to
 * start shuts out the other.
 */
#include "shell/counter_app.h"

#include <cmath>

#include "diagnostics/write_troubles.h"
#include "layout/main_window_layout.h"
#include "screens/fit_place.h"
#include "shell/first_places.h"
#include "shell/onto_monitors.h"

namespace ddz {

PosRecord TwipsRecordOf(scene::Point pixels) {
  // Widened before multiplying: 200000000 pixels times 15 is 3000000000, past a 32-bit int, and
  // the clamping must see the true product.
  return ClampedRecord(static_cast<long long>(pixels.x) * kTwipsPerPixel,
                       static_cast<long long>(pixels.y) * kTwipsPerPixel);
}

scene::Point PixelsOf(PosRecord twips) {
  const auto to_pixels = [](int t) {
    // Rounds to the nearest pixel, halves away from zero: 100 twips is 6.67 and gives 7, where
    // integer division would give 6. Whole multiples of 15 come back exactly.
    return static_cast<int>(std::lround(static_cast<double>(t) / kTwipsPerPixel));
  };
  return {to_pixels(twips.x), to_pixels(twips.y)};
}

// Members are initialised in the order they are declared, and core_ takes the main window's board,
// so main_window_ must stay declared before core_. The callbacks below capture this.
CounterApp::CounterApp(platform::Platform& platform, SettingsStore& settings,
                       CompanionWindows& companions, std::function<void()> quit)
    : platform_(platform),
      settings_(settings),
      companions_(companions),
      quit_(std::move(quit)),
      main_window_(*this),
      core_(platform, settings, main_window_.board(), companions) {
  companions_.FollowDeal(core_.tracker.model());
  companions_.SetWindowsToKeepClear([this] { return MainAndGame(); });
  core_.window.SetWindowsToKeepClear([this] { return CounterWindowsOnScreen(); });
  core_.window.SetPlaceListener(
      [this](const platform::Rect& game) { companions_.FollowGameWindow(game); });
}

CounterApp::~CounterApp() {
  // The registered listener captures this and must not outlive it. An app that never loaded
  // registered none, so it leaves the listener alone.
  if (listening_) diagnostics::OnWriteTroubles({});
}

void CounterApp::Load() {
  if (loaded_) return;
  loaded_ = true;
  ListenForWriteTroubles();
  scene::WindowHost& host = main_window_.host();
  host.MakeLayered();
  // Asked before CreateIfMissing, so the answer describes the settings as they were found. The
  // first places are then written before the main window's record is read below.
  const bool first_start = !settings_.HasRecords();
  settings_.CreateIfMissing();
  if (first_start) KeepFirstPlaces();
  // Placed first, so that the windows brought back onto a monitor after it keep clear of it; it
  // shows once they have loaded.
  host.MoveTo(OntoMonitors(host, PixelsOf(settings_.Read(SettingsRecord::kMainWindow)),
                           layout::main_window::kSize, layout::main_window::kTitleHeight,
                           [this] { return MainAndGame(); }));
  // Set only after the move: while OntoMonitors asks MainAndGame, the main window must not be
  // listed as an obstacle to itself.
  main_placed_ = true;
  companions_.LoadAtStart();
  host.Show();
  main_window_.tips().SetRollTips();
}

void CounterApp::KeepFirstPlaces() {
  const FirstPlaces first = LayOutFirstPlaces(main_window_.host());
  settings_.Write(SettingsRecord::kMainWindow, TwipsRecordOf(first.main));
  settings_.Write(SettingsRecord::kHistoryWindow, TwipsRecordOf(first.history));
  settings_.Write(SettingsRecord::kReplayWindow, TwipsRecordOf(first.replay));
  // Stored as screen pixels, unlike the three twips records above; GameRect reads it back without
  // conversion.
  settings_.Write(SettingsRecord::kGameWindow, ClampedRecord(first.game.x, first.game.y));
}

scene::Rect CounterApp::MainRect() {
  const scene::Point p = main_window_.host().Position();
  return {p.x, p.y, p.x + layout::main_window::kSize.width,
          p.y + layout::main_window::kSize.height};
}

std::optional<scene::Rect> CounterApp::GameRect() {
  std::optional<platform::Rect> pixels;
  // WindowRect may give nothing even for a found window; the remembered place then serves here
  // too.
  if (core_.window.GameFound()) pixels = platform_.WindowRect(core_.window.GameWnd());
  if (!pixels) {
    // Not found yet: where its remembered place will bring it.
    const PosRecord kept = settings_.Read(SettingsRecord::kGameWindow);
    const platform::Rect room{kept.x, kept.y, kept.x + kGameWindowRoom.width,
                              kept.y + kGameWindowRoom.height};
    const scene::Point at = screens::FitPlace(room, kGameTitleStrip, platform_.MonitorWorkAreas());
    pixels = platform::Rect{at.x, at.y, at.x + room.width(), at.y + room.height()};
  }
  scene::WindowHost& host = main_window_.host();
  // Both corners are converted, not one corner plus a size, so the rectangle's extent follows the
  // host's scale as well.
  const scene::Point top_left = host.FromScreenPixels({pixels->left, pixels->top});
  const scene::Point bottom_right = host.FromScreenPixels({pixels->right, pixels->bottom});
  return scene::Rect{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

std::vector<scene::Rect> CounterApp::MainAndGame() {
  std::vector<scene::Rect> windows;
  if (main_placed_) windows.push_back(MainRect());
  if (const std::optional<scene::Rect> game = GameRect()) windows.push_back(*game);
  return windows;
}

std::vector<scene::Rect> CounterApp::CounterWindowsOnScreen() {
  // Until the main window is placed its position means nothing yet, so the whole list stays empty,
  // companions included.
  if (!main_placed_) return {};
  std::vector<scene::Rect> windows = companions_.ShownPlaces();
  windows.push_back(MainRect());
  scene::WindowHost& host = main_window_.host();
  for (scene::Rect& r : windows) {
    const scene::Point top_left = host.ToScreenPixels({r.left, r.top});
    const scene::Point bottom_right = host.ToScreenPixels({r.right, r.bottom});
    r = {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
  }
  return windows;
}

// The main window goes first, then the companions, then the game window, so each later one can
// keep clear of where the earlier ones ended up.
void CounterApp::FitToMonitors() {
  if (!loaded_ || closed_) return;
  scene::WindowHost& host = main_window_.host();
  const scene::Point at = host.Position();
  const scene::Point place =
      OntoMonitors(host, at, layout::main_window::kSize, layout::main_window::kTitleHeight, [this] {
        // MainAndGame would list the main window itself here, so the obstacles are the companions
        // and the game window.
        std::vector<scene::Rect> others = companions_.ShownPlaces();
        if (const std::optional<scene::Rect> game = GameRect()) others.push_back(*game);
        return others;
      });
  if (place != at) host.MoveTo(place);
  companions_.FitToMonitors();
  core_.window.FitToMonitors();
}

journal::DealJournal& CounterApp::KeepJournal(std::optional<std::filesystem::path> folder) {
  journal_ = std::make_unique<journal::DealJournal>(core_.tracker, std::move(folder));
  return *journal_;
}

void CounterApp::BringToFront() {
  if (closed_) return;
  // The companions are raised first, so the main window ends on top.
  companions_.Raise();
  main_window_.host().Show();
  main_window_.host().Raise();
}

void CounterApp::RestartCounting() {
  core_.tracker.Restart();
}

void CounterApp::CloseProgram() {
  if (closed_) return;
  // Set before any work, so a close request arriving during the steps below returns at once.
  // Places are saved while the windows still stand, and quit_ comes last.
  closed_ = true;
  if (journal_) journal_->Finish();
  KeepPlaces();
  companions_.UnloadAll();
  main_window_.host().Hide();
  if (quit_) quit_();
}

void CounterApp::ListenForWriteTroubles() {
  const auto show = [this] { main_window_.ShowWriteTroubles(diagnostics::WriteTroubles()); };
  diagnostics::OnWriteTroubles(show);
  listening_ = true;
  show();  // what failed before the windows were up (the log, a first settings file)
}

void CounterApp::CloseForLostDisplay() {
  if (closed_) return;
  // Also keeps FitToMonitors and BringToFront from touching the hosts afterwards.
  closed_ = true;
  if (journal_) journal_->Finish(DealEnd::kWindowLost);
  KeepPlaces();
  companions_.KeepPlaces();
}

void CounterApp::KeepPlaces() {
  settings_.Write(SettingsRecord::kMainWindow, TwipsRecordOf(main_window_.host().Position()));
  core_.window.SavePosition();
}

}  // namespace ddz
