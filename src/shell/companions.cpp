#include "shell/companions.h"

#include "shell/counter_app.h"

namespace ddz {

Companions::Companions(SettingsStore& settings)
    : settings_(settings), history_(*this), replay_(*this) {}

void Companions::AttachHosts(scene::WindowHost& history_host, scene::WindowHost& replay_host) {
  history_host_ = &history_host;
  replay_host_ = &replay_host;
  history_.AttachHost(history_host);
  replay_.AttachHost(replay_host);
}

void Companions::FollowDeal(DealModel& model) {
  model_ = &model;
  history_.SetDeal(model);
  replay_.SetDeal(model);
}

void Companions::LoadAtStart() {
  LoadHistory();
  if (history_host_) history_host_->Show();
  LoadReplay();
  if (replay_host_) replay_host_->Show();
}

void Companions::ShowHistory() {
  LoadHistory();
  if (!history_host_) return;
  history_host_->Show();
  history_host_->Raise();
}

void Companions::ShowReplay() {
  LoadReplay();
  if (!replay_host_) return;
  replay_host_->Show();
  replay_host_->Raise();
}

void Companions::Raise() {
  for (scene::WindowHost* host : {history_host_, replay_host_}) {
    if (host && host->IsShown()) host->Raise();
  }
}

void Companions::UnloadAll() {
  UnloadHistory();
  UnloadReplay();
}

void Companions::ShowDetail() {
  LoadHistory();
  history_.ShowDetail();
}

void Companions::Play() {
  LoadReplay();
  replay_.Play();
}

void Companions::InitDetail() {
  LoadHistory();
  history_.InitDetail();
}

void Companions::InitPlayer() {
  LoadReplay();
  replay_.InitPlayer();
}

bool Companions::PlayerFollowsGame() const {
  return replay_loaded_ && replay_.FollowsGame();
}

void Companions::LoadHistory() {
  if (history_loaded_) return;
  history_loaded_ = true;
  if (model_) model_->DetailOpen = true;
  if (history_host_) {
    history_host_->MakeLayered();
    history_host_->MoveTo(PixelsOf(settings_.Read(SettingsRecord::kHistoryWindow)));
  }
  history_.Load();
}

void Companions::LoadReplay() {
  if (replay_loaded_) return;
  replay_loaded_ = true;
  if (model_) model_->PlayerOpen = true;
  if (replay_host_) {
    replay_host_->MakeLayered();
    replay_host_->MoveTo(PixelsOf(settings_.Read(SettingsRecord::kReplayWindow)));
  }
  replay_.Load();
}

void Companions::UnloadHistory() {
  if (!history_loaded_) return;
  if (history_host_) {
    settings_.Write(SettingsRecord::kHistoryWindow, TwipsRecordOf(history_host_->Position()));
    history_host_->Hide();
  }
  history_.Unload();
  history_loaded_ = false;
  if (model_) model_->DetailOpen = false;
}

void Companions::UnloadReplay() {
  if (!replay_loaded_) return;
  if (replay_host_) {
    settings_.Write(SettingsRecord::kReplayWindow, TwipsRecordOf(replay_host_->Position()));
    replay_host_->Hide();
  }
  replay_.Unload();
  replay_loaded_ = false;
  if (model_) model_->PlayerOpen = false;
}

}  // namespace ddz
