/*
 * Replays a deal's turn log, one turn per timer tick, into three boxes of card slots. The replay
 * position is the index of the next turn to show, so it also counts the turns shown; a tick and
 * both steps move it by one and then refresh the title strip. Drawing reads the log through one
 * pointer, which equals the live deal's pointer unless a past deal is shown. Play and pause share
 * one place, and a single field says which of the two is shown there.
 */
#include "replay/replay_window.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace ddz::replay {

using scene::Art;
using scene::ImageId;

namespace lay = layout::replay_window;

namespace {

// From the 500 ms set at load, the intervals reached are 250, 500 and 1000: 500 is above 300 and
// halves to 250, where halving stops; 500 is below 800 and doubles to 1000, where doubling stops.
constexpr int kFastestInterval = 300;  // faster halves the interval while it is above this
constexpr int kSlowestInterval = 800;  // slower doubles it while it is below this

// The other button of the place that play and pause share.
int OtherOfPlace(int button) {
  return button == lay::kPlay ? lay::kPause : lay::kPlay;
}

}  // namespace

ReplayWindow::ReplayWindow(hover::CloseRequests& closer)
    : SkinnedWindow(BuildReplayScene(), lay::kHover, lay::kCaption, &closer) {
  for (int seat = 0; seat < kSeats; ++seat) {
    for (int k = 1; k <= kSlotsPerBox; ++k) {
      slots_[static_cast<std::size_t>(SlotIndex(seat, k))] =
          scene_.Get(kImgEmit, SlotIndex(seat, k));
    }
  }
  for (const layout::ButtonPlace& place : lay::kButtons) {
    const int b = place.code;
    const auto i = static_cast<std::size_t>(b);
    // Close has no normal face in the scene, so its entry in buttons_ keeps the initial 0 and must
    // not be used as an image id.
    if (b != lay::kClose) buttons_[i] = scene_.Get(kImgButton, b);
    mouse_on_[i] = scene_.Get(kImgMouseOn, b);
    mouse_down_[i] = scene_.Get(kImgMouseDown, b);
    // Play and pause share a place: which hover face shows there is the window's to say.
    hover_.Bind(b, {.hover = mouse_on_[i],
                    .pressed = mouse_down_[i],
                    .window_shows_hover = b == lay::kPause || b == lay::kPlay});
  }
  mark_ = scene_.Get(kImgMark);
}

void ReplayWindow::Load() {
  ResetPointer();
  mark_pressed_ = false;
  for (const layout::ButtonPlace& place : lay::kButtons) {
    const int b = place.code;
    scene_.SetShown(Face(mouse_on_, b), false);
    scene_.SetShown(Face(mouse_down_, b), false);
  }
  scene_.SetPicture(mark_, {Art::kCheckMark, 0});
  model_ = live_;
  tmrShow = Timer{kShowIntervalAtLoad, false};
  play_pause_ = lay::kPlay;
  ShowPlayPausePlace();
  ReplayShownDeal();
}

void ReplayWindow::ShowPastDeal(const DealModel& past, const std::string& start_glyphs,
                                const std::string& start_words) {
  scene_.SetPicture(mark_, {});
  model_ = &past;
  start_glyphs_ = start_glyphs;
  start_words_ = start_words;
  // Play only switches the timer on, so it is stopped first: a past deal without turns would
  // otherwise leave it running. The chosen speed is kept.
  tmrShow.enabled = false;
  play_pause_ = lay::kPlay;
  ShowPlayPausePlace();
  ReplayShownDeal();
}

void ReplayWindow::ReplayShownDeal() {
  replay_pos_ = 0;
  ClearBoxes();
  Play();
}

int ReplayWindow::TurnCount() const {
  int n = 0;
  while (TurnExists(n)) ++n;
  return n;
}

void ReplayWindow::ShowStatus() {
  const int total = TurnCount();
  // The position can lie past the end once the log has become shorter, so it is capped: position 5
  // with 3 turns logged reads as turn 3 of 3.
  const int shown = std::min(replay_pos_, total);
  const std::string where =
      shown > 0 ? "第 " + std::to_string(shown) + " 手，共 " + std::to_string(total) + " 手"
                : "共 " + std::to_string(total) + " 手，还没有播放";
  const auto set = [this](const char* name, int index, scene::PictureId picture,
                          const std::string& tooltip) {
    const ImageId id = scene_.Get(name, index);
    scene_.SetPicture(id, picture);
    scene_.SetTooltip(id, tooltip);
  };
  set(kImgTurn, 0, shown > 0 ? scene::PictureId{Art::kTurnNumber, shown} : scene::PictureId{},
      where);
  set(kImgTotal, 0, {Art::kTurnTotal, total}, where);
  const bool past = ShowsPastDeal();
  set(kImgDeal, 0, {Art::kDealWord, past ? 1 : 0},
      past ? "往局：" + (start_words_.empty() ? std::string("记录里的一局") : start_words_) +
                 " 开始的一局"
           : std::string("实况：正在打的这一局"));
  for (int k = 0; k < lay::kStartGlyphs; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // A start text that is too short leaves the remaining places empty, as does a character
    // without a glyph. In "05-1720:30" place 2 holds '-', which is picture 10.
    const int glyph = past && at < start_glyphs_.size() ? scene::GlyphIndex(start_glyphs_[at]) : -1;
    set(kImgStart, k, glyph >= 0 ? scene::PictureId{Art::kGlyph, glyph} : scene::PictureId{},
        past ? start_words_ : std::string());
  }
  const int quarters = tmrShow.interval_ms / 250;
  set(kImgSpeed, 0, {Art::kSpeedWord, quarters},
      "播放速度：每手 " + std::to_string(tmrShow.interval_ms) + " 毫秒");
}

void ReplayWindow::Unload() {
  tmrShow.enabled = false;
  ResetPointer();
  mark_pressed_ = false;
}

void ReplayWindow::Play() {
  // The shared button is not changed here: the next tick turns play into pause if a further turn
  // follows.
  if (TurnExists(replay_pos_)) tmrShow.enabled = true;
  ShowStatus();
}

void ReplayWindow::ShowTurnAgain(int turn) {
  if (!ShowsPastDeal() && turn < replay_pos_) ShowTurn(turn);
}

void ReplayWindow::InitPlayer() {
  if (ShowsPastDeal()) return;
  replay_pos_ = 0;
  ClearBoxes();
  ShowStatus();
}

bool ReplayWindow::FollowsGame() const {
  // The tick's picture is itself the state, so no separate flag has to be kept in step with it.
  return scene_.image(mark_).picture != scene::PictureId{};
}

// Callers may pass a turn before the start, such as replay_pos_ - 2 on the first tick; the range
// test makes that a no-op. A count of 0 ends the log, so a pass has to be logged with a nonzero
// count.
bool ReplayWindow::TurnExists(int t) const {
  return model_ != nullptr && t >= 0 && t < kTurnLogEntries &&
         model_->TurnLog[static_cast<std::size_t>(t)].count != 0;
}

void ReplayWindow::OnShowTick() {
  if (!TurnExists(replay_pos_)) return;  // waiting for the deal's next turn
  ShowTurn(replay_pos_);
  // With replay_pos_ 5, turn 5 is drawn and turn 3 removed: turns 4 and 5 stay in view and the
  // position becomes 6.
  ClearTurn(replay_pos_ - 2);  // the seat to play next
  ++replay_pos_;
  if (TurnExists(replay_pos_)) {
    play_pause_ = lay::kPause;
  } else {
    tmrShow.enabled = false;  // caught up
    play_pause_ = lay::kPlay;
  }
  ShowPlayPausePlace();
  ShowStatus();
}

void ReplayWindow::ShowTurn(int t) {
  if (!TurnExists(t)) return;
  const TurnEntry& entry = model_->TurnLog[static_cast<std::size_t>(t)];
  // The cap keeps the slots within the seat's own range: slot 21 of seat 0 would be index 21, the
  // first slot of seat 1.
  const int n = std::min<int>(entry.count, kSlotsPerBox);
  const int seat = model_->SeatOfTurn(t);
  const int step = lay::CardStep(seat, n);
  // Slots past n keep their pictures, so the box must be empty beforehand unless the turn is
  // redrawn with at least as many cards.
  for (int k = 2; k <= n; ++k) scene_.MoveTo(Slot(seat, k), lay::SlotCell(seat, k, step));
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
  // While a button is held its faces are left alone; a release outside it restores the shared
  // place in OnButtonRelease.
  if (hover_.PressedButton == 0) ShowPlayPausePlace();
}

void ReplayWindow::ShowPlayPausePlace() {
  const int shown = play_pause_;
  const int other = OtherOfPlace(shown);
  const bool over = hover_.CursorIn(layout::FindButton(lay::kButtons, shown)->zone);
  scene_.SetShown(Face(mouse_on_, other), false);
  scene_.SetShown(Face(buttons_, other), false);
  scene_.SetShown(Face(mouse_on_, shown), over);
  scene_.SetShown(Face(buttons_, shown), !over);
}

bool ReplayWindow::IsPassive(ImageId image) const {
  const std::string_view name = scene_.image(image).name;
  for (const char* passive : {kImgEmit, kImgTurn, kImgTotal, kImgDeal, kImgStart, kImgSpeed}) {
    if (name == passive) return true;
  }
  return false;
}

void ReplayWindow::OnOtherPress(ImageId image) {
  if (image == mark_) mark_pressed_ = true;
}

bool ReplayWindow::OnOtherRelease(scene::Point p) {
  if (!mark_pressed_) return false;
  // A click on the box: pressed and released on it.
  mark_pressed_ = false;
  const scene::Rect box = scene_.image(mark_).bounds();
  if (box.Contains(p)) {
    // FollowsGame gives the old state here and the new one in the test below.
    scene_.SetPicture(mark_,
                      FollowsGame() ? scene::PictureId{} : scene::PictureId{Art::kCheckMark, 0});
    if (FollowsGame() && ShowsPastDeal()) {
      // Back to the live deal, replayed from its first turn as when the window loads.
      model_ = live_;
      ReplayShownDeal();
    }
  }
  return true;
}

void ReplayWindow::OnButtonRelease(int button, bool inside) {
  if (!inside) {
    if (button == lay::kPause || button == lay::kPlay) ShowPlayPausePlace();
    return;
  }
  if (button == lay::kClose) {
    scene_.SetShown(Face(mouse_on_, button), false);
    OnCloseRequest();
    return;
  }
  using Action = void (ReplayWindow::*)();
  static constexpr std::pair<int, Action> kActions[] = {
      {lay::kReplayFromStart, &ReplayWindow::ReplayFromStart},
      {lay::kPause, &ReplayWindow::Pause},
      {lay::kStepBack, &ReplayWindow::StepBack},
      {lay::kStepForward, &ReplayWindow::StepForward},
      {lay::kFaster, &ReplayWindow::Faster},
      {lay::kSlower, &ReplayWindow::Slower},
      {lay::kPlay, &ReplayWindow::Play},
  };
  for (const auto& [code, action] : kActions) {
    if (code == button) (this->*action)();
  }
}

void ReplayWindow::ReplayFromStart() {
  ReplayShownDeal();
}

void ReplayWindow::Pause() {
  tmrShow.enabled = false;
  play_pause_ = lay::kPlay;
  ShowPlayPausePlace();
}

void ReplayWindow::StepBack() {
  Pause();
  // With replay_pos_ 5, turns 3 and 4 are in view: turn 4 is cleared, turn 2 drawn again, and the
  // position becomes 4. From 3 the step ends at 2, with turns 0 and 1 in view.
  if (replay_pos_ < 3) return;  // turns 0 and 1 are the first picture
  ClearTurn(replay_pos_ - 1);
  ShowTurn(replay_pos_ - 3);
  --replay_pos_;
  ShowStatus();
}

void ReplayWindow::StepForward() {
  Pause();
  if (!TurnExists(replay_pos_)) return;
  // The same change of picture as a tick makes, but the timer stays off afterwards.
  ClearTurn(replay_pos_ - 2);
  ShowTurn(replay_pos_);
  ++replay_pos_;
  ShowStatus();
}

void ReplayWindow::Faster() {
  if (tmrShow.interval_ms > kFastestInterval) {
    tmrShow.interval_ms = static_cast<int>(std::lround(tmrShow.interval_ms / 2.0));
  }
  ShowStatus();
}

void ReplayWindow::Slower() {
  if (tmrShow.interval_ms < kSlowestInterval) tmrShow.interval_ms *= 2;
  ShowStatus();
}

}  // namespace ddz::replay
