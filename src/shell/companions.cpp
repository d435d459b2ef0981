#include "shell/companions.h"

#include "shell/counter_app.h"

namespace ddz {

Companions::Companions(SettingsStore& settings)
    : settings_(settings),
      history_(*this),
      replay_(*this),
      history_record_{history_, SettingsRecord::kHistoryWindow},
      replay_record_{replay_, SettingsRecord::kReplayWindow} {}

void Companions::AttachHosts(scene::WindowHost& history_host, scene::WindowHost& replay_host) {
  history_record_.host = &history_host;
  replay_record_.host = &replay_host;
  history_.AttachHost(history_host);
  replay_.AttachHost(replay_host);
}

void Companions::FollowDeal(const DealModel& model) {
  history_.SetDeal(model);
  replay_.SetDeal(model);
}

void Companions::LoadAtStart() {
  for (Companion* c : {&history_record_, &replay_record_}) {
    Load(*c);
    if (c->host) c->host->Show();
  }
}

void Companions::Raise() {
  for (const Companion* c : {&history_record_, &replay_record_}) {
    if (c->host && c->host->IsShown()) c->host->Raise();
  }
}

void Companions::UnloadAll() {
  Unload(history_record_);
  Unload(replay_record_);
}

void Companions::ShowDetail() {
  if (DetailOpen()) history_.ShowDetail();
}

void Companions::Play() {
  if (PlayerOpen() && replay_.FollowsGame()) replay_.Play();
}

void Companions::InitDetail() {
  Load(history_record_);
  history_.InitDetail();
}

void Companions::InitPlayer() {
  Load(replay_record_);
  replay_.InitPlayer();
}

void Companions::Load(Companion& c) {
  if (c.loaded) return;
  c.loaded = true;
  if (c.host) {
    c.host->MakeLayered();
    c.host->MoveTo(PixelsOf(settings_.Read(c.record)));
  }
  c.window.Load();
}

void Companions::Show(Companion& c) {
  Load(c);
  if (!c.host) return;
  c.host->Show();
  c.host->Raise();
}

void Companions::Unload(Companion& c) {
  if (!c.loaded) return;
  if (c.host) {
    settings_.Write(c.record, TwipsRecordOf(c.host->Position()));
    c.host->Hide();
  }
  c.window.Unload();
  c.loaded = false;
}

}  // namespace ddz
