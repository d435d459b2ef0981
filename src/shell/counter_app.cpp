#include "shell/counter_app.h"

#include <cmath>

#include "layout/main_window_layout.h"
#include "shell/first_places.h"
#include "shell/onto_monitors.h"

namespace ddz {

PosRecord TwipsRecordOf(scene::Point pixels) {
  return ClampedRecord(static_cast<long long>(pixels.x) * kTwipsPerPixel,
                       static_cast<long long>(pixels.y) * kTwipsPerPixel);
}

scene::Point PixelsOf(PosRecord twips) {
  const auto to_pixels = [](int t) {
    return static_cast<int>(std::lround(static_cast<double>(t) / kTwipsPerPixel));
  };
  return {to_pixels(twips.x), to_pixels(twips.y)};
}

CounterApp::CounterApp(platform::Platform& platform, SettingsStore& settings,
                       CompanionWindows& companions, std::function<void()> quit)
    : settings_(settings),
      companions_(companions),
      quit_(std::move(quit)),
      main_window_(*this),
      core_(platform, settings, main_window_.board(), companions) {
  companions_.FollowDeal(core_.tracker.model());
}

void CounterApp::Load() {
  if (loaded_) return;
  loaded_ = true;
  scene::WindowHost& host = main_window_.host();
  host.MakeLayered();
  const bool first_start = !settings_.HasRecords();
  settings_.CreateIfMissing();
  if (first_start) KeepFirstPlaces();
  companions_.LoadAtStart();
  host.MoveTo(OntoMonitors(host, PixelsOf(settings_.Read(SettingsRecord::kMainWindow)),
                           layout::main_window::kSize, layout::main_window::kTitleHeight));
  host.Show();
  main_window_.tips().SetRollTips();
}

void CounterApp::KeepFirstPlaces() {
  const FirstPlaces first = LayOutFirstPlaces(main_window_.host());
  settings_.Write(SettingsRecord::kMainWindow, TwipsRecordOf(first.main));
  settings_.Write(SettingsRecord::kHistoryWindow, TwipsRecordOf(first.history));
  settings_.Write(SettingsRecord::kReplayWindow, TwipsRecordOf(first.replay));
  settings_.Write(SettingsRecord::kGameWindow, ClampedRecord(first.game.x, first.game.y));
}

void CounterApp::FitToMonitors() {
  if (!loaded_ || closed_) return;
  scene::WindowHost& host = main_window_.host();
  const scene::Point at = host.Position();
  const scene::Point place =
      OntoMonitors(host, at, layout::main_window::kSize, layout::main_window::kTitleHeight);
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
  companions_.Raise();
  main_window_.host().Show();
  main_window_.host().Raise();
}

void CounterApp::RestartCounting() {
  core_.tracker.Restart();
}

void CounterApp::CloseProgram() {
  if (closed_) return;
  closed_ = true;
  if (journal_) journal_->Finish();
  settings_.Write(SettingsRecord::kMainWindow, TwipsRecordOf(main_window_.host().Position()));
  core_.window.SavePosition();
  companions_.UnloadAll();
  main_window_.host().Hide();
  if (quit_) quit_();
}

}  // namespace ddz
