#include "replay/replay_window.h"

#include <cmath>
#include <string_view>

namespace ddz::replay {

using scene::Art;
using scene::ImageId;

namespace {

constexpr int kFastestInterval = 300;  // faster halves the interval while it is above this
constexpr int kSlowestInterval = 800;  // slower doubles it while it is below this

bool Inside(scene::Point p, scene::Point cell, scene::Size size) {
  const int x = p.x - cell.x;
  const int y = p.y - cell.y;
  return 0 < x && x < size.width && 0 < y && y < size.height;
}

const HoverZone& ZoneOf(int button) {
  for (const ButtonZone& b : ReplayWindowZones().buttons) {
    if (b.code == button) return b.zone;
  }
  static const HoverZone kNowhere;
  return kNowhere;
}

// The other button of the place that play and pause share.
int OtherOfPlace(int button) {
  return button == kPlayButton ? kPause : kPlayButton;
}

}  // namespace

ReplayWindow::ReplayWindow(ReplayWindowActions& actions)
    : actions_(actions), scene_(BuildReplayScene()), hover_(scene_, ReplayWindowZones()) {
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int k = 1; k <= kSlotsPerBox; ++k) {
      slots_[static_cast<std::size_t>(SlotIndex(seat, k))] =
          scene_.Get(kImgEmit, SlotIndex(seat, k));
    }
  }
  for (int b = kReplayFromStart; b <= kCloseButton; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (b != kCloseButton) buttons_[i] = scene_.Get(kImgButton, b);
    mouse_on_[i] = scene_.Get(kImgMouseOn, b);
    mouse_down_[i] = scene_.Get(kImgMouseDown, b);
    // Play and pause share a place: which hover face shows there is the window's to say.
    const bool shared = b == kPause || b == kPlayButton;
    hover_.Bind(b, shared ? std::nullopt : std::optional<ImageId>(mouse_on_[i]), mouse_down_[i]);
  }
  mark_ = scene_.Get(kImgMark);
}

void ReplayWindow::AttachHost(scene::WindowHost& host) {
  hover_.AttachHost(host);
}

void ReplayWindow::Load() {
  hover_.EndPress();
  hover_.tmrPOS.enabled = false;
  mark_pressed_ = false;
  for (int b = kReplayFromStart; b <= kCloseButton; ++b) {
    scene_.SetShown(Face(mouse_on_, b), false);
    scene_.SetShown(Face(mouse_down_, b), false);
  }
  scene_.SetPicture(mark_, {Art::kCheckMark, 0});
  tmrShow = Timer{kShowIntervalAtLoad, false};
  play_pause_ = kPlayButton;
  ShowPlayPausePlace();
  replay_pos_ = 0;
  ClearBoxes();
  Play();
}

void ReplayWindow::Unload() {
  tmrShow.enabled = false;
  hover_.EndPress();
  hover_.tmrPOS.enabled = false;
  mark_pressed_ = false;
}

void ReplayWindow::Play() {
  if (TurnExists(replay_pos_)) tmrShow.enabled = true;
}

void ReplayWindow::InitPlayer() {
  replay_pos_ = 0;
  ClearBoxes();
}

bool ReplayWindow::FollowsGame() const {
  return scene_.image(mark_).picture != scene::PictureId{};
}

bool ReplayWindow::TurnExists(int t) const {
  return model_ != nullptr && t >= 0 && t < kTurnLogEntries &&
         model_->TurnLog[static_cast<std::size_t>(t)].count != 0;
}

void ReplayWindow::OnShowTick() {
  if (!TurnExists(replay_pos_)) return;  // waiting for the deal's next turn
  ShowTurn(replay_pos_);
  ClearTurn(replay_pos_ - 2);  // the seat to play next
  ++replay_pos_;
  if (TurnExists(replay_pos_)) {
    play_pause_ = kPause;
  } else {
    tmrShow.enabled = false;  // caught up
    play_pause_ = kPlayButton;
  }
  ShowPlayPausePlace();
}

void ReplayWindow::ShowTurn(int t) {
  if (!TurnExists(t)) return;
  const TurnEntry& entry = model_->TurnLog[static_cast<std::size_t>(t)];
  const int n = std::min<int>(entry.count, kSlotsPerBox);
  const int seat = model_->SeatOfTurn(t);
  const int step = CardStep(n);
  for (int k = 2; k <= n; ++k) scene_.MoveTo(Slot(seat, k), SlotCellOf(seat, k, step));
  for (int k = 1; k <= n; ++k) {
    const CardRank rank = entry.cards[static_cast<std::size_t>(k - 1)];
    scene_.SetPicture(Slot(seat, k), rank == PassMark
                                         ? scene::PictureId{Art::kPassMark, 0}
                                         : scene::PictureId{Art::kSmallRankFace, rank});
  }
}

void ReplayWindow::ClearTurn(int t) {
  if (!TurnExists(t)) return;
  const int n = std::min<int>(model_->TurnLog[static_cast<std::size_t>(t)].count, kSlotsPerBox);
  const int seat = model_->SeatOfTurn(t);
  for (int k = 1; k <= n; ++k) scene_.SetPicture(Slot(seat, k), {});
}

void ReplayWindow::ClearBoxes() {
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int k = 1; k <= kSlotsPerBox; ++k) scene_.SetPicture(Slot(seat, k), {});
  }
}

void ReplayWindow::OnHoverTick() {
  hover_.OnTick();
  if (hover_.PressedButton == 0) ShowPlayPausePlace();
}

void ReplayWindow::ShowPlayPausePlace() {
  const int shown = play_pause_;
  const int other = OtherOfPlace(shown);
  const bool over = hover_.CursorIn(ZoneOf(shown));
  scene_.SetShown(Face(mouse_on_, other), false);
  scene_.SetShown(Face(buttons_, other), false);
  scene_.SetShown(Face(mouse_on_, shown), over);
  scene_.SetShown(Face(buttons_, shown), !over);
}

bool ReplayWindow::IsFace(ImageId image, int* button) const {
  for (int b = kReplayFromStart; b <= kCloseButton; ++b) {
    if (image == Face(mouse_on_, b) || image == Face(mouse_down_, b)) {
      *button = b;
      return true;
    }
  }
  return false;
}

void ReplayWindow::OnMouseMove(scene::Point p) {
  // A held button keeps the pointer: the move is its face's, not the body's.
  if (hover_.HoldingButton()) return;
  int button = 0;
  const auto hit = scene_.TopmostAt(p);
  if (hit && IsFace(*hit, &button)) return;
  hover_.OnBodyMove();
}

void ReplayWindow::OnPress(scene::Point p) {
  const auto hit = scene_.TopmostAt(p);
  if (!hit || std::string_view(scene_.image(*hit).name) == kImgEmit) {
    hover_.OnBodyPress();
    return;
  }
  if (*hit == mark_) {
    mark_pressed_ = true;
    return;
  }
  int button = 0;
  if (IsFace(*hit, &button)) hover_.OnFacePress(button);
  // The normal faces of the buttons take no press: a button is pressed on its hover face.
}

void ReplayWindow::OnRelease(scene::Point p) {
  if (mark_pressed_) {
    // A click on the box: pressed and released on it.
    mark_pressed_ = false;
    const scene::Rect box = scene_.image(mark_).bounds();
    if (p.x >= box.left && p.x < box.right && p.y >= box.top && p.y < box.bottom) {
      scene_.SetPicture(mark_,
                        FollowsGame() ? scene::PictureId{} : scene::PictureId{Art::kCheckMark, 0});
    }
    return;
  }
  if (!hover_.HoldingButton()) return;
  OnButtonRelease(hover_.PressedButton, p);
}

void ReplayWindow::OnButtonRelease(int button, scene::Point p) {
  hover_.EndPress();
  const scene::Size size =
      button == kCloseButton ? scene::PictureSize({Art::kCloseMark, 0}) : kTransportSize;
  const bool inside = Inside(p, ButtonCellOf(button), size);
  // The pressed face goes whatever the release: a quick release outside the button must not
  // leave it showing until the next press.
  scene_.SetShown(Face(mouse_down_, button), false);
  if (!inside) {
    if (button == kPause || button == kPlayButton) {
      ShowPlayPausePlace();
    } else {
      scene_.SetShown(Face(mouse_on_, button), false);
    }
    return;
  }
  switch (button) {
    case kReplayFromStart:
      ReplayFromStart();
      break;
    case kPause:
      Pause();
      break;
    case kStepBack:
      StepBack();
      break;
    case kStepForward:
      StepForward();
      break;
    case kFaster:
      Faster();
      break;
    case kSlower:
      Slower();
      break;
    case kPlayButton:
      Play();
      break;
    case kCloseButton:
      scene_.SetShown(Face(mouse_on_, button), false);
      actions_.CloseReplay();
      break;
    default:
      break;
  }
}

void ReplayWindow::ReplayFromStart() {
  replay_pos_ = 0;
  ClearBoxes();
  Play();
}

void ReplayWindow::Pause() {
  tmrShow.enabled = false;
  play_pause_ = kPlayButton;
  ShowPlayPausePlace();
}

void ReplayWindow::StepBack() {
  Pause();
  if (replay_pos_ < 3) return;  // turns 0 and 1 are the first picture
  ClearTurn(replay_pos_ - 1);
  ShowTurn(replay_pos_ - 3);
  --replay_pos_;
}

void ReplayWindow::StepForward() {
  Pause();
  if (!TurnExists(replay_pos_)) return;
  ClearTurn(replay_pos_ - 2);
  ShowTurn(replay_pos_);
  ++replay_pos_;
}

void ReplayWindow::Faster() {
  if (tmrShow.interval_ms > kFastestInterval) {
    tmrShow.interval_ms = static_cast<int>(std::lround(tmrShow.interval_ms / 2.0));
  }
}

void ReplayWindow::Slower() {
  if (tmrShow.interval_ms < kSlowestInterval) tmrShow.interval_ms *= 2;
}

}  // namespace ddz::replay
