#include "shell/companions.h"

#include "shell/counter_app.h"

namespace ddz {
Companions::Companion Companions::PlaceInSettings(hover::SkinnedWindow& window,
                                                  SettingsStore& settings, SettingsRecord record) {
  return {window, [&settings, record] { return PixelsOf(settings.Read(record)); },
          [&settings, record](scene::Point p) { settings.Write(record, TwipsRecordOf(p)); }};
}

Companions::Companions(SettingsStore& settings, PreferenceStore& preferences)
    : settings_(settings),
      preferences_(preferences),
      history_(*this),
      replay_(*this),
      insight_(*this),
      history_record_(PlaceInSettings(history_, settings, SettingsRecord::kHistoryWindow)),
      replay_record_(PlaceInSettings(replay_, settings, SettingsRecord::kReplayWindow)),
      insight_record_{insight_,
                      [this] {
                        return scene::Point{
                            preferences_.GetInt(kInsightXKey).value_or(kInsightDefaultPlace.x),
                            preferences_.GetInt(kInsightYKey).value_or(kInsightDefaultPlace.y)};
                      },
                      [this](scene::Point p) {
                        preferences_.SetInt(kInsightXKey, p.x);
                        preferences_.SetInt(kInsightYKey, p.y);
                      }} {}

void Companions::AttachHosts(scene::WindowHost& history_host, scene::WindowHost& replay_host,
                             scene::WindowHost& insight_host) {
  history_record_.host = &history_host;
  replay_record_.host = &replay_host;
  insight_record_.host = &insight_host;
  history_.AttachHost(history_host);
  replay_.AttachHost(replay_host);
  insight_.AttachHost(insight_host);
}

void Companions::FollowDeal(const DealModel& model) {
  history_.SetDeal(model);
  replay_.SetDeal(model);
  insight_.SetDeal(model);
}

void Companions::LoadAtStart() {
  for (Companion* c : {&history_record_, &replay_record_}) {
    Load(*c);
    if (c->host) c->host->Show();
  }
  if (preferences_.GetInt(kInsightOpenKey) == 1) Show(insight_record_);
}

void Companions::ToggleInsight() {
  if (InsightOpen()) {
    Unload(insight_record_);
    preferences_.SetInt(kInsightOpenKey, 0);
  } else {
    Show(insight_record_);
    preferences_.SetInt(kInsightOpenKey, 1);
  }
}

void Companions::CloseWindow(hover::SkinnedWindow& window) {
  if (&window == &insight_) {
    ToggleInsight();
    return;
  }
  Unload(&window == &history_ ? history_record_ : replay_record_);
}

void Companions::Raise() {
  for (const Companion* c : {&history_record_, &replay_record_, &insight_record_}) {
    if (c->host && c->host->IsShown()) c->host->Raise();
  }
}

void Companions::UnloadAll() {
  Unload(history_record_);
  Unload(replay_record_);
  Unload(insight_record_);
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

void Companions::ShowInsight() {
  if (InsightOpen()) insight_.ShowInsight();
}

void Companions::InitInsight() {
  if (InsightOpen()) insight_.InitInsight();
}

void Companions::Load(Companion& c) {
  if (c.loaded) return;
  c.loaded = true;
  if (c.host) {
    c.host->MakeLayered();
    c.host->MoveTo(c.read_place());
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
    c.save_place(c.host->Position());
    c.host->Hide();
  }
  c.window.Unload();
  c.loaded = false;
}

}  // namespace ddz
