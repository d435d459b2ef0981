// The history, replay, insight and record windows as the program has them. Each is loaded (its open
// flag set, placed where it was last, following the deal) or closed (hidden, its place saved). The
// history and replay windows keep their places in the settings file and load at every start; the
// main window's buttons show them, loading a closed one first, and a reset loads a closed one
// again, hidden, so that its rows stay current until the user opens it. The insight window keeps
// its place, and whether it was open, in the counter's preferences; its button opens and closes
// it. The record window keeps its place and open flag there too; the insight window's record
// button opens and closes it. While a window is closed, the deal's calls to redraw it pass it by.
// The count strip (strip::CountStrip) keeps its own state there too, and follows the game window.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "history/history_window.h"
#include "insight_window/insight_window.h"
#include "journal/journal_deal.h"
#include "record_window/record_window.h"
#include "replay/replay_window.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"
#include "shell/companion_windows.h"
#include "shell/record_keeper.h"
#include "strip/count_strip.h"

namespace ddz {

// The insight window's entries in the preferences, and its place before it has one.
inline constexpr const char* kInsightXKey = "insight_window.x";
inline constexpr const char* kInsightYKey = "insight_window.y";
inline constexpr const char* kInsightOpenKey = "insight_window.open";
// Its first place is on the row of the history and replay windows' first places, right of them and
// below the game window's first place: the game window is kept above every other window, so a
// window opened under it would not be seen at all.
inline constexpr scene::Point kInsightDefaultPlace{944, 650};
// The record window's entries, and its first place: below the history window's first place,
// clear of the game window's and of every other window's first place, on a 1280 x 1024 screen.
inline constexpr const char* kRecordXKey = "record_window.x";
inline constexpr const char* kRecordYKey = "record_window.y";
inline constexpr const char* kRecordOpenKey = "record_window.open";
inline constexpr scene::Point kRecordDefaultPlace{8, 741};
// How often an open record window asks whether the journal has been read.
inline constexpr int kBookPollMs = 200;

class Companions : public CompanionWindows,
                   private hover::CloseRequests,
                   private record_window::PastDeals {
 public:
  Companions(SettingsStore& settings, PreferenceStore& preferences);
  Companions(const Companions&) = delete;
  Companions& operator=(const Companions&) = delete;

  history::HistoryWindow& history() { return history_; }
  replay::ReplayWindow& replay() { return replay_; }
  insight_window::InsightWindow& insight() { return insight_; }
  record_window::RecordWindow& record() { return record_; }
  // The toolkit windows that show them; they exist, hidden, while a window is closed.
  // The companion windows in the order they load at the start and unload at the end: history,
  // replay, insight, record.
  static constexpr std::size_t kWindowCount = 4;
  std::array<hover::SkinnedWindow*, kWindowCount> Windows();
  // Each window's host, in the order of Windows().
  void AttachHosts(const std::array<scene::WindowHost*, kWindowCount>& hosts);

  // The count strip, which keeps its state in the preferences and follows the game window.
  strip::StripWindow& strip() { return strip_.window(); }
  void AttachStripHost(scene::WindowHost& host);
  bool StripOpen() const { return strip_.Open(); }
  bool StripDocked() const { return strip_.Docked(); }
  void ToggleStrip() override { strip_.Toggle(); }
  void FollowGameWindow(const platform::Rect& game) override { strip_.FollowGame(game); }

  // The player's record: the journal in `folder` read on a thread of its own (nothing: no
  // journal, an empty record), `today` the local day "YYYY-MM-DD" its statistics count from.
  // Once, before the program loads.
  void ReadRecord(std::optional<std::filesystem::path> folder, std::function<std::string()> today);
  // A deal the journal kept: added to the record, shown at once when the window is open.
  void KeepDeal(const journal::JournalDeal& deal);

  // The windows' open flags: set while a window is loaded, shown or not.
  bool DetailOpen() const { return history_record_.loaded; }
  bool PlayerOpen() const { return replay_record_.loaded; }
  bool InsightOpen() const { return insight_record_.loaded; }
  bool RecordOpen() const { return record_record_.loaded; }

  // Runs while the record window is open and the journal is still being read.
  Timer tmrBook{kBookPollMs, false};
  void OnBookTick() { ShowRecordWhenRead(); }

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    history_.AddTimersTo(clock);
    replay_.AddTimersTo(clock);
    clock.Add(insight_.hover().tmrPOS, [this] { insight_.hover().OnTick(); });
    record_.AddTimersTo(clock);
    clock.Add(tmrBook, [this] { OnBookTick(); });
    strip_.window().AddTimersTo(clock);
  }

  void FollowDeal(const DealModel& model) override;
  void LoadAtStart() override;
  void ShowHistory() override { Show(history_record_); }
  void ShowReplay() override { Show(replay_record_); }
  void ToggleInsight() override;
  void ToggleRecord() override;
  void Raise() override;
  void UnloadAll() override;
  void KeepPlaces() override;
  void FitToMonitors() override;
  std::vector<scene::Rect> ShownPlaces() override { return ShownPlacesBut(nullptr); }
  void SetWindowsToKeepClear(std::function<std::vector<scene::Rect>()> windows) override {
    keep_clear_ = std::move(windows);
  }

  // The deal's calls.
  void ShowDetail() override;
  void Play() override;
  void ShowTurnAgain(int turn) override;
  void InitDetail() override;
  void InitPlayer() override;
  void ShowInsight() override;
  void InitInsight() override;

 private:
  // One companion window: its logic, the toolkit window that shows it, where its place is kept,
  // and whether it is loaded.
  struct Companion {
    hover::SkinnedWindow& window;
    std::function<scene::Point()> read_place;
    std::function<void(scene::Point)> save_place;
    // The rows of its title strip, which must show on a monitor.
    int title_height = 0;
    scene::WindowHost* host = nullptr;
    bool loaded = false;
    // Brought wholly onto the screen when it loads: a place of the counter's own choosing (or
    // one kept from a larger screen) may lie partly off a small or scaled one.
    bool fit_on_screen = false;
  };

  // A companion whose place is a record of the settings file (in twips).
  static Companion PlaceInSettings(hover::SkinnedWindow& window, SettingsStore& settings,
                                   SettingsRecord record, int title_height);
  // A companion whose place and open flag are in the preferences.
  Companion PlaceInPreferences(hover::SkinnedWindow& window, const char* x_key, const char* y_key,
                               scene::Point first_place, int title_height);
  // Where a loaded window goes on the monitors present, from `place`: clear of the other windows
  // shown when it must be brought back.
  scene::Point OnMonitors(const Companion& c, scene::Point place);
  // The undocked count strip's place among them unless `with_strip` is false.
  std::vector<scene::Rect> ShownPlacesBut(const Companion* except, bool with_strip = true);
  // What a window brought back onto a monitor keeps clear of: the main and game windows, and the
  // shown ones as ShownPlacesBut gives them.
  std::vector<scene::Rect> KeptClearOf(const Companion* except, bool with_strip);
  // The windows' records: the one list of them that Windows() and every step for all of them
  // go by.
  std::array<Companion*, kWindowCount> All() {
    return {&history_record_, &replay_record_, &insight_record_, &record_record_};
  }
  void CloseWindow(hover::SkinnedWindow& window) override;
  bool ReplayPastDeal(std::size_t index, std::string& error) override;
  // Shows the record once the journal has been read; until then the poll runs while the window
  // is open.
  void ShowRecordWhenRead();
  void ShowRecord();
  // Sets the open flag, places the window where it was last and loads its logic; nothing when it
  // is loaded already.
  void Load(Companion& c);
  // Loads the window, then shows it in front.
  void Show(Companion& c);
  // Saves the window's place, hides it and clears its open flag.
  void Unload(Companion& c);

  SettingsStore& settings_;
  PreferenceStore& preferences_;
  history::HistoryWindow history_;
  replay::ReplayWindow replay_;
  insight_window::InsightWindow insight_;
  record_window::RecordWindow record_;
  Companion history_record_;
  Companion replay_record_;
  Companion insight_record_;
  Companion record_record_;
  RecordKeeper keeper_;
  std::function<std::string()> today_;
  journal::Statistics stats_;
  std::function<std::vector<scene::Rect>()> keep_clear_;
  // The past deal the replay window shows, while it shows one.
  std::optional<DealModel> past_deal_;
  strip::CountStrip strip_;
};

}  // namespace ddz
