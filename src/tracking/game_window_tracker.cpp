#include "tracking/game_window_tracker.h"

#include <string>

#include "diagnostics/diagnostics.h"
#include "screens/fit_place.h"

namespace ddz {
namespace {

// Where the game window is now, for verbose lines: asked of the platform only when they are
// written.
std::string PlaceOf(platform::Platform& platform, platform::WindowHandle window) {
  const std::optional<platform::Rect> r = platform.WindowRect(window);
  if (!r) return "no longer on the screen";
  return "at " + std::to_string(r->left) + "," + std::to_string(r->top) + ", " +
         std::to_string(r->right - r->left) + "x" + std::to_string(r->bottom - r->top);
}

// How far a game window brought back is kept from the counter's windows, in screen pixels.
constexpr int kClearGap = 6;

// Where Windows puts a minimised window: no place of the player's, nothing to bring back.
constexpr int kMinimisedCorner = -32000;

platform::Rect At(platform::Point place, const platform::Rect& window) {
  return {place.x, place.y, place.x + window.width(), place.y + window.height()};
}

}  // namespace

GameWindowTracker::GameWindowTracker(platform::Platform& platform, SettingsStore& settings,
                                     Tracker& tracker)
    : platform_(platform), settings_(settings), tracker_(tracker) {}

void GameWindowTracker::PlaceFromSettings() {
  const PosRecord record = settings_.Read(SettingsRecord::kGameWindow);
  const platform::Point kept{record.x, record.y};
  platform::Point place = kept;
  if (const std::optional<platform::Rect> now = platform_.WindowRect(game_wnd_)) {
    place = OnMonitors(At(kept, *now));
  }
  MoveCorrected(kept, place);
}

void GameWindowTracker::FitToMonitors() {
  if (!game_found_) return;
  const std::optional<platform::Rect> now = platform_.WindowRect(game_wnd_);
  if (!now || (now->left == kMinimisedCorner && now->top == kMinimisedCorner)) return;
  const platform::Point at{now->left, now->top};
  const platform::Point place = OnMonitors(*now);
  if (place != at) MoveCorrected(at, place);
}

platform::Point GameWindowTracker::OnMonitors(const platform::Rect& window) {
  const std::vector<platform::Rect> areas = platform_.MonitorWorkAreas();
  if (areas.empty() || screens::ShowsTitleStrip(window, kGameTitleStrip, areas)) {
    return {window.left, window.top};
  }
  const std::vector<platform::Rect> others =
      keep_clear_ ? keep_clear_() : std::vector<platform::Rect>{};
  return screens::FitPlaceClear(window, kGameTitleStrip, areas, others, kClearGap);
}

void GameWindowTracker::MoveCorrected(platform::Point from, platform::Point place) {
  platform_.MoveAndKeepOnTop(game_wnd_, place.x, place.y);
  asked_place_ = place;
  if (place == from) return;
  // The sample skips a window at the left edge of the screen: the place it was brought to is
  // kept all the same, so the next start does not find it off the monitors again.
  last_sample_ = ClampedRecord(place.x, place.y);
  if (diagnostics::Verbose()) {
    diagnostics::Info("game window brought onto the monitors from " + std::to_string(from.x) + "," +
                      std::to_string(from.y) + " to " + std::to_string(place.x) + "," +
                      std::to_string(place.y));
  }
}

void GameWindowTracker::SavePosition() {
  if (last_sample_) settings_.Write(SettingsRecord::kGameWindow, *last_sample_);
}

bool GameWindowTracker::IsGameWindow(const ClientLayout& layout, platform::WindowHandle window,
                                     platform::Size client) {
  if (client == layout.client_size) return true;
  if (passed_over_.insert(window).second) {
    diagnostics::Warn("a window captioned like the game whose client area is " +
                      std::to_string(client.width) + "x" + std::to_string(client.height) +
                      " (the game's is " + std::to_string(layout.client_size.width) + "x" +
                      std::to_string(layout.client_size.height) +
                      ") is some other program's: it is passed over and left alone");
  }
  return false;
}

void GameWindowTracker::Found() {
  if (diagnostics::Verbose()) {
    diagnostics::Info("game window found " + PlaceOf(platform_, game_wnd_));
  }
  PlaceFromSettings();
  tmrGamePos.enabled = true;
  tracker_.WindowFound(*layout_);
  game_found_ = true;
}

void GameWindowTracker::Lost(const char* how) {
  if (diagnostics::Verbose()) {
    diagnostics::Info(last_sample_ ? std::string("game window ") + how + ", last seen at " +
                                         std::to_string(last_sample_->x) + "," +
                                         std::to_string(last_sample_->y)
                                   : std::string("game window ") + how);
  }
  SavePosition();
  tracker_.WindowLost();
  tmrGamePos.enabled = false;
  game_found_ = false;
  asked_place_.reset();
}

void GameWindowTracker::OnFindTick() {
  platform::WindowHandle found = platform::kNoWindow;
  const ClientLayout* found_layout = layout_;
  for (const ClientLayout* layout : kClientLayouts) {
    found = platform_.FindTopLevelWindowWhere(
        layout->caption, [this, layout](platform::WindowHandle w, platform::Size client) {
          return IsGameWindow(*layout, w, client);
        });
    if (found != platform::kNoWindow) {
      found_layout = layout;
      break;
    }
  }
  // The game closed and opened again between two searches: the deal on the old window ends.
  if (game_found_ && found != platform::kNoWindow && found != game_wnd_) {
    Lost("replaced by another");
  }
  game_wnd_ = found;
  layout_ = found_layout;
  tracker_.SetGameWindow(game_wnd_);
  if (game_wnd_ != platform::kNoWindow && !game_found_) {
    Found();
  } else if (game_wnd_ == platform::kNoWindow && game_found_) {
    Lost("lost");
  }
}

void GameWindowTracker::OnPosTick() {
  const std::optional<platform::Rect> rect = platform_.WindowRect(game_wnd_);
  if (!rect) return;  // gone since the last search: keep the last good sample
  // A window manager that places windows itself (a Wayland compositor's) may leave the window
  // where it is: counting goes on, and the log says so once.
  if (asked_place_ && (rect->left != asked_place_->x || rect->top != asked_place_->y) &&
      !placement_ignored_said_) {
    placement_ignored_said_ = true;
    diagnostics::Warn("the window manager did not move the game window to " +
                      std::to_string(asked_place_->x) + "," + std::to_string(asked_place_->y) +
                      " (it stands at " + std::to_string(rect->left) + "," +
                      std::to_string(rect->top) + "): it is counted where it is");
  }
  asked_place_.reset();
  const platform::Point opening = layout_->opening_position;
  if (rect->left == opening.x && rect->top == opening.y) PlaceFromSettings();
  // A minimised window or one pushed off the left or top edge is not sampled.
  if (rect->left > 0 && rect->top > -20) last_sample_ = ClampedRecord(rect->left, rect->top);
  // A minimised window stands at the minimised corner: nothing to follow there.
  const bool minimised = rect->left == kMinimisedCorner && rect->top == kMinimisedCorner;
  if (place_listener_ && !minimised) place_listener_(*rect);
}

}  // namespace ddz
