/*
 * Keeps the count strip either docked to the game window or free where the player left it. Nothing
 * reports a drag; it is found by comparing the host's position with docked_at_, the place docking
 * last gave it. That check therefore runs before each step that would dock a loaded strip again or
 * save its place.
 */
#include "strip/count_strip.h"

#include <array>

#include "layout/strip_window_layout.h"
#include "strip/dock_place.h"

namespace ddz::strip {

namespace lay = layout::strip_window;

CountStrip::CountStrip(PreferenceStore& preferences, hover::CloseRequests& closer)
    : preferences_(preferences), window_(closer) {
  // A missing value or any non-zero one means docked, whereas LoadAtStart opens the strip only for
  // a missing value or exactly 1.
  docked_ = preferences_.GetInt(kStripDockedKey).value_or(1) != 0;
  window_.SetDockAction([this] { DockAgain(); });
}

void CountStrip::AttachHost(scene::WindowHost& host, std::function<scene::Point(scene::Point)> fit,
                            std::function<std::vector<scene::Rect>()> others) {
  host_ = &host;
  fit_ = std::move(fit);
  others_ = std::move(others);
  window_.AttachHost(host);
}

std::optional<scene::Rect> CountStrip::ShownPlace() const {
  if (!loaded_ || host_ == nullptr || !host_->IsShown()) return std::nullopt;
  const scene::Point p = host_->Position();
  return scene::Rect{p.x, p.y, p.x + lay::kSize.width, p.y + lay::kSize.height};
}

void CountStrip::LoadAtStart() {
  if (preferences_.GetInt(kStripOpenKey).value_or(1) == 1) Load();
}

void CountStrip::Toggle() {
  if (loaded_) {
    Unload();
    // Only Toggle writes the open key. UnloadAll leaves it alone, so a strip open when the program
    // ends opens again at the next start.
    preferences_.SetInt(kStripOpenKey, 0);
  } else {
    Load();
    preferences_.SetInt(kStripOpenKey, 1);
  }
}

void CountStrip::UnloadAll() {
  Unload();
}

void CountStrip::KeepPlace() {
  if (loaded_) SavePlace();
}

void CountStrip::FitToMonitors() {
  if (!loaded_ || host_ == nullptr) return;
  // Must come before the docked_ test, or Dock would pull a strip the player has just dragged back
  // to the game window.
  NoticeDrag();
  if (docked_) {
    Dock();
    return;
  }
  const scene::Point at = host_->Position();
  const scene::Point place = fit_ ? fit_(at) : at;
  if (place != at) host_->MoveTo(place);
}

void CountStrip::Raise() {
  if (loaded_ && host_ != nullptr && host_->IsShown()) host_->Raise();
}

void CountStrip::FollowGame(const platform::Rect& game) {
  // Kept even while the strip is not loaded, so that a later Load can dock at once.
  game_ = game;
  if (!loaded_) return;
  NoticeDrag();
  if (docked_) Dock();
}

void CountStrip::ShowCounts() {
  if (loaded_) window_.ShowCounts();
}

void CountStrip::InitCounts() {
  if (loaded_) window_.InitCounts();
}

void CountStrip::Load() {
  if (loaded_) return;
  loaded_ = true;
  window_.ShowDocked(docked_);
  window_.Load();
  if (host_ == nullptr) return;
  host_->MakeLayered();
  if (docked_) {
    // Forgets any earlier docked place, so Dock moves the strip afresh. If no game window is known
    // yet, Dock returns early and the strip is not shown until FollowGame brings a rectangle.
    docked_at_.reset();
    Dock();
    return;
  }
  const scene::Point kept{preferences_.GetInt(kStripXKey).value_or(kStripDefaultPlace.x),
                          preferences_.GetInt(kStripYKey).value_or(kStripDefaultPlace.y)};
  host_->MoveTo(fit_ ? fit_(kept) : kept);
  host_->Show();
  host_->Raise();
}

void CountStrip::Unload() {
  if (!loaded_) return;
  if (host_ != nullptr) {
    // Saved before hiding and before docked_at_ is cleared, since a drag not yet noticed can only
    // be told from that value.
    SavePlace();
    host_->Hide();
  }
  window_.Unload();
  loaded_ = false;
  docked_at_.reset();
}

void CountStrip::DockAgain() {
  docked_ = true;
  preferences_.SetInt(kStripDockedKey, 1);
  window_.ShowDocked(true);
  docked_at_.reset();
  Dock();
}

void CountStrip::NoticeDrag() {
  // Docked at (500, 700) and now at (520, 700) means the player moved it, so the strip becomes
  // free. With docked_at_ empty there is nothing to compare and no drag is assumed.
  if (!docked_ || !docked_at_ || host_ == nullptr || host_->Position() == *docked_at_) return;
  docked_ = false;
  docked_at_.reset();
  window_.ShowDocked(false);
  // SavePlace calls back into this method, which returns at once because docked_ is already false;
  // clearing it first is what ends the recursion.
  SavePlace();
}

void CountStrip::Dock() {
  if (host_ == nullptr || !game_) return;
  const scene::Point top_left = host_->FromScreenPixels({game_->left, game_->top});
  const scene::Point bottom_right = host_->FromScreenPixels({game_->right, game_->bottom});
  const std::vector<scene::Rect> areas = host_->WorkAreas();
  const std::vector<scene::Rect> others = others_ ? others_() : std::vector<scene::Rect>{};
  const scene::Point place = DockedPlace({top_left.x, top_left.y, bottom_right.x, bottom_right.y},
                                         lay::kSize, lay::kDockGap, areas, others);
  // An empty docked_at_ forces the move even if the host already reports that place; otherwise an
  // unchanged place costs no move.
  if (host_->Position() != place || !docked_at_) host_->MoveTo(place);
  docked_at_ = place;
  if (!host_->IsShown()) host_->Show();
}

void CountStrip::SavePlace() {
  NoticeDrag();
  preferences_.SetInt(kStripDockedKey, docked_ ? 1 : 0);
  // While docked, the stored coordinates are left as they were, so the last free place is not
  // overwritten by a docked one.
  if (!docked_ && host_ != nullptr) {
    const scene::Point p = host_->Position();
    preferences_.SetInt(kStripXKey, p.x);
    preferences_.SetInt(kStripYKey, p.y);
  }
}

}  // namespace ddz::strip
