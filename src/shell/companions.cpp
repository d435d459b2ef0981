/*
 * Drives four windows through one small life cycle: Load places a window and starts its logic,
 * Show also brings it to the front, and Unload saves its place and hides it. Each window has a
 * Companion record whose two functions hide where its place is kept, so the shared steps can loop
 * over All() without knowing. Places read back pass through OnMonitors before use. The deal's
 * calls are passed on according to the `loaded` flags, while the record window waits for the
 * keeper's book by polling with tmrBook. The count strip manages its own state and is called
 * alongside the four.
 */
#include "shell/companions.h"

#include <algorithm>

#include "diagnostics/diagnostics.h"
#include "journal/deal_model_of.h"
#include "layout/history_window_layout.h"
#include "layout/insight_window_layout.h"
#include "layout/record_window_layout.h"
#include "layout/replay_window_layout.h"
#include "layout/strip_window_layout.h"
#include "record_window/record_figures.h"
#include "shell/counter_app.h"
#include "shell/onto_monitors.h"

namespace ddz {
// The place is in twips in the store and in pixels everywhere here, so it is converted on each
// read and save. The functions hold the store by reference, so it must outlive this object.
// fit_on_screen stays false, and OnMonitors then works with the title strip's height.
Companions::Companion Companions::PlaceInSettings(hover::SkinnedWindow& window,
                                                  SettingsStore& settings, SettingsRecord record,
                                                  int title_height) {
  return {.window = window,
          .read_place = [&settings, record] { return PixelsOf(settings.Read(record)); },
          .save_place = [&settings,
                         record](scene::Point p) { settings.Write(record, TwipsRecordOf(p)); },
          .title_height = title_height};
}

// The functions keep `this` and the key pointers, not copies of the text, so the keys must be
// constants that live as long as the object. Each coordinate falls back on its own: with x stored
// and y missing, y alone comes from first_place.
Companions::Companion Companions::PlaceInPreferences(hover::SkinnedWindow& window,
                                                     const char* x_key, const char* y_key,
                                                     scene::Point first_place, int title_height) {
  return {.window = window,
          .read_place =
              [this, x_key, y_key, first_place] {
                return scene::Point{preferences_.GetInt(x_key).value_or(first_place.x),
                                    preferences_.GetInt(y_key).value_or(first_place.y)};
              },
          .save_place =
              [this, x_key, y_key](scene::Point p) {
                preferences_.SetInt(x_key, p.x);
                preferences_.SetInt(y_key, p.y);
              },
          .title_height = title_height,
          .fit_on_screen = true};
}

// Needs an attached host, which callers check first. The window itself is left out of the list,
// since otherwise it would have to avoid the very place it occupies.
scene::Point Companions::OnMonitors(const Companion& c, scene::Point place) {
  const scene::Size size = c.window.scene().size();
  const OtherWindows others = [this, &c] { return KeptClearOf(&c, true); };
  return c.fit_on_screen ? WhollyOnMonitor(*c.host, place, size, others)
                         : OntoMonitors(*c.host, place, size, c.title_height, others);
}

std::vector<scene::Rect> Companions::KeptClearOf(const Companion* except, bool with_strip) {
  std::vector<scene::Rect> windows = keep_clear_ ? keep_clear_() : std::vector<scene::Rect>{};
  const std::vector<scene::Rect> shown = ShownPlacesBut(except, with_strip);
  windows.insert(windows.end(), shown.begin(), shown.end());
  return windows;
}

std::vector<scene::Rect> Companions::ShownPlacesBut(const Companion* except, bool with_strip) {
  std::vector<scene::Rect> places;
  for (const Companion* c : All()) {
    // Loaded is not the same as shown: a reset can load a closed window that stays hidden, and a
    // hidden window takes up no room.
    if (c == except || !c->loaded || c->host == nullptr || !c->host->IsShown()) continue;
    const scene::Point p = c->host->Position();
    const scene::Size s = c->window.scene().size();
    places.push_back({p.x, p.y, p.x + s.width, p.y + s.height});
  }
  // The docked strip follows the game window: only an undocked one is a place of its own.
  if (const std::optional<scene::Rect> strip = strip_.ShownPlace();
      with_strip && strip && !strip_.Docked()) {
    places.push_back(*strip);
  }
  return places;
}

// Members are built in the order of their declaration, so the four windows exist before the
// Companion records that refer to them. PlaceInPreferences runs while this object is still being
// built, which works because it merely stores `this`; no place is read until Load.
Companions::Companions(SettingsStore& settings, PreferenceStore& preferences)
    : settings_(settings),
      preferences_(preferences),
      history_(*this),
      replay_(*this),
      insight_(*this),
      record_(*this, *this),
      history_record_(PlaceInSettings(history_, settings, SettingsRecord::kHistoryWindow,
                                      layout::history_window::kTitleHeight)),
      replay_record_(PlaceInSettings(replay_, settings, SettingsRecord::kReplayWindow,
                                     layout::replay_window::kTitleHeight)),
      insight_record_(PlaceInPreferences(insight_, kInsightXKey, kInsightYKey, kInsightDefaultPlace,
                                         layout::insight_window::kTitleHeight)),
      record_record_(PlaceInPreferences(record_, kRecordXKey, kRecordYKey, kRecordDefaultPlace,
                                        layout::record_window::kTitleHeight)),
      strip_(preferences, *this) {
  insight_.SetRecordAction([this] { ToggleRecord(); });
}

std::array<hover::SkinnedWindow*, Companions::kWindowCount> Companions::Windows() {
  std::array<hover::SkinnedWindow*, kWindowCount> windows{};
  for (std::size_t i = 0; i < kWindowCount; ++i) windows[i] = &All()[i]->window;
  return windows;
}

// Hosts are matched to windows by index and must not be null. Attach them before LoadAtStart: a
// window loaded without a host is marked loaded but not placed, and a later Load returns at once.
void Companions::AttachHosts(const std::array<scene::WindowHost*, kWindowCount>& hosts) {
  for (std::size_t i = 0; i < kWindowCount; ++i) {
    All()[i]->host = hosts[i];
    All()[i]->window.AttachHost(*hosts[i]);
  }
}

void Companions::AttachStripHost(scene::WindowHost& host) {
  // All four windows count here, but not the strip, which would otherwise have to keep clear of
  // itself.
  const auto others = [this] { return KeptClearOf(nullptr, false); };
  strip_.AttachHost(
      host,
      [&host, others](scene::Point place) {
        return WhollyOnMonitor(host, place, layout::strip_window::kSize, others);
      },
      others);
}

// `today` is stored first because ShowRecordWhenRead may go straight on to ShowRecord, which calls
// it.
void Companions::ReadRecord(std::optional<std::filesystem::path> folder,
                            std::function<std::string()> today) {
  today_ = std::move(today);
  keeper_.Start(std::move(folder));
  if (RecordOpen()) ShowRecordWhenRead();
}

void Companions::KeepDeal(const journal::JournalDeal& deal) {
  keeper_.Add(deal);
  // The book is null while the journal is still being read. The deal has been handed to the
  // keeper, and the poll shows the record later.
  if (RecordOpen() && keeper_.book() != nullptr) ShowRecord();
}

// Called when the window opens and again at each tick of tmrBook. The timer stops once the book is
// there, and it is not started for a closed window.
void Companions::ShowRecordWhenRead() {
  if (keeper_.TakeWhenReady()) {
    tmrBook.enabled = false;
    ShowRecord();
    return;
  }
  record_.ShowReading();
  tmrBook.enabled = RecordOpen();
}

// The book must have been read: the pointer is dereferenced unchecked, so callers test for it
// first.
void Companions::ShowRecord() {
  const journal::RecordBook& book = *keeper_.book();
  stats_ = book.StatisticsFor(today_ ? today_() : std::string());
  record_.ShowRecord(book.deals(), stats_, book.skipped(), book.more_skipped());
}

bool Companions::ReplayPastDeal(std::size_t index, std::string& error) {
  const journal::RecordBook* book = keeper_.book();
  if (book == nullptr) {
    error = "the journal is still being read";
    return false;
  }
  // The deal is read before the replay window is touched, so a failure leaves that window as it
  // was, with the reason in `error`.
  std::optional<journal::JournalDeal> deal = book->DealAt(index, error);
  if (!deal) {
    diagnostics::Warn("the record's deal started " +
                      (index < book->deals().size() ? book->deals()[index].started : "?") +
                      " cannot be read back: " + error);
    return false;
  }
  Show(replay_record_);
  // Kept in a member because the model has to outlive this call while the replay window shows it.
  past_deal_ = journal::DealModelOf(*deal);
  const std::string& started = book->deals()[index].started;
  replay_.ShowPastDeal(*past_deal_, record_window::TimeGlyphs(started),
                       record_window::StartedWords(started));
  return true;
}

// Windows get the model whether loaded or not, so one opened later already has its deal. The
// record window is left out, as it shows the journal's deals.
void Companions::FollowDeal(const DealModel& model) {
  history_.SetDeal(model);
  replay_.SetDeal(model);
  insight_.SetDeal(model);
  strip_.window().SetDeal(model);
}

void Companions::LoadAtStart() {
  for (Companion* c : {&history_record_, &replay_record_}) {
    Load(*c);
    if (c->host) c->host->Show();
  }
  // A missing entry compares unequal to 1, so at a first start this window and the record window
  // stay closed.
  if (preferences_.GetInt(kInsightOpenKey) == 1) Show(insight_record_);
  if (preferences_.GetInt(kRecordOpenKey) == 1) {
    Show(record_record_);
    ShowRecordWhenRead();
  }
  strip_.LoadAtStart();
}

// The open flag in the preferences is changed here and not in Unload, so closing by the user is
// remembered while unloading at the program's end is not. Show comes before ShowRecordWhenRead,
// which starts the timer according to RecordOpen().
void Companions::ToggleRecord() {
  if (RecordOpen()) {
    Unload(record_record_);
    tmrBook.enabled = false;
    preferences_.SetInt(kRecordOpenKey, 0);
  } else {
    Show(record_record_);
    preferences_.SetInt(kRecordOpenKey, 1);
    ShowRecordWhenRead();
  }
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

// The insight and record windows go through their toggles so that the stored open flag becomes 0.
// The request must come from an open window, since a toggle would open a closed one. The history
// and replay windows have no such flag and are simply unloaded.
void Companions::CloseWindow(hover::SkinnedWindow& window) {
  if (&window == &insight_) {
    ToggleInsight();
    return;
  }
  if (&window == &record_) {
    ToggleRecord();
    return;
  }
  if (&window == &strip_.window()) {
    ToggleStrip();
    return;
  }
  Unload(&window == &history_ ? history_record_ : replay_record_);
}

void Companions::Raise() {
  for (const Companion* c : All()) {
    if (c->host && c->host->IsShown()) c->host->Raise();
  }
  strip_.Raise();
}

void Companions::UnloadAll() {
  for (Companion* c : All()) Unload(*c);
  tmrBook.enabled = false;
  strip_.UnloadAll();
}

void Companions::KeepPlaces() {
  for (Companion* c : All()) {
    // Hidden but loaded windows are saved too, and `loaded` stays set, so a later Unload still
    // works and saves again.
    if (c->loaded && c->host != nullptr) c->save_place(c->host->Position());
  }
  strip_.KeepPlace();
}

void Companions::FitToMonitors() {
  for (Companion* c : All()) {
    if (!c->loaded || c->host == nullptr) continue;
    const scene::Point at = c->host->Position();
    // Positions are read live, so a window moved earlier in this loop is avoided at its new place
    // by the later ones. Hidden loaded windows are fitted as well, ready for when they are shown.
    const scene::Point place = OnMonitors(*c, at);
    if (place != at) c->host->MoveTo(place);
  }
  strip_.FitToMonitors();
}

void Companions::ShowDetail() {
  if (DetailOpen()) history_.ShowDetail();
}

void Companions::Play() {
  // While the replay window shows a past deal it does not follow the game, and the running deal
  // must not disturb it.
  if (PlayerOpen() && replay_.FollowsGame()) replay_.Play();
}

void Companions::ShowTurnAgain(int turn) {
  if (PlayerOpen() && replay_.FollowsGame()) replay_.ShowTurnAgain(turn);
  strip_.ShowCounts();
}

void Companions::InitDetail() {
  // Load without Show keeps a closed window hidden, yet DetailOpen() is true from here on, so
  // later ShowDetail calls reach it.
  Load(history_record_);
  history_.InitDetail();
}

void Companions::InitPlayer() {
  Load(replay_record_);
  replay_.InitPlayer();
}

void Companions::ShowInsight() {
  if (InsightOpen()) insight_.ShowInsight();
  strip_.ShowCounts();
}

// Unlike InitDetail and InitPlayer, this does not load a closed window; the strip is reset either
// way.
void Companions::InitInsight() {
  if (InsightOpen()) insight_.InitInsight();
  strip_.InitCounts();
}

void Companions::Load(Companion& c) {
  if (c.loaded) return;
  // Set before the window's own Load runs, so a nested call sees it as open and does not load it
  // twice.
  c.loaded = true;
  if (c.host) {
    c.host->MakeLayered();
    c.host->MoveTo(OnMonitors(c, c.read_place()));
  }
  c.window.Load();
}

// For a window already loaded, Load does nothing, so it keeps its present place and is just shown
// and raised.
void Companions::Show(Companion& c) {
  Load(c);
  if (!c.host) return;
  c.host->Show();
  c.host->Raise();
}

void Companions::Unload(Companion& c) {
  if (!c.loaded) return;
  if (c.host) {
    // The place is taken from the host while the window is still up, and `loaded` is cleared last;
    // a second Unload returns early and cannot overwrite the saved place.
    c.save_place(c.host->Position());
    c.host->Hide();
  }
  c.window.Unload();
  c.loaded = false;
}

}  // namespace ddz
