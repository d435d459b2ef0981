// The play replay window: the current deal replayed turn by turn the way the table looked, one
// box per seat showing that seat's latest play or pass, with the box of the seat to play next
// emptied. A timer shows one turn per tick; buttons replay from the start, play, pause, step back
// and forward, and change the speed; with follow playback ticked the deal's new turns start the
// replay again. It reads the deal's turn log and draws; the window's owner loads, places and
// closes it.
#pragma once

#include <array>
#include <string>

#include "clock/timer.h"
#include "game/deal_model.h"
#include "hover/skinned_window.h"
#include "replay/replay_scene.h"

namespace ddz::replay {

inline constexpr int kShowIntervalAtLoad = 500;

class ReplayWindow : public hover::SkinnedWindow {
 public:
  explicit ReplayWindow(hover::CloseRequests& closer);

  // The deal whose log is replayed; until then there is nothing to replay.
  void SetDeal(const DealModel& model) { live_ = model_ = &model; }

  // Replays a past deal in place of the live one, from its first turn, with follow playback
  // unticked; the live deal's calls (Play, InitPlayer) leave it alone. `past` is the caller's,
  // and must stay while it is shown: until the follow box is ticked, the window loads again, or
  // another past deal is shown. The title strip shows when it started: `start_glyphs`
  // "MM-DDHH:MM" (the gap is the layout's), `start_words` in the tooltip.
  void ShowPastDeal(const DealModel& past, const std::string& start_glyphs = {},
                    const std::string& start_words = {});
  // A past deal is shown.
  bool ShowsPastDeal() const { return model_ != live_; }

  // The window loads: empty boxes, follow playback ticked, the speed as at first, and the live
  // deal so far replayed from its first turn.
  void Load() override;
  // The window goes: the replay and the hover timer stop, no press stays held.
  void Unload() override;

  // Runs the replay when there is a turn left to show.
  void Play();
  // Turn `turn` of the live deal was logged again with more cards: shown again when it has been
  // shown already (the deal's Play, which comes with it, runs the replay on).
  void ShowTurnAgain(int turn);
  // Rewinds to the first turn of a new deal and empties the boxes; a running replay waits for it.
  // A past deal shown is left as it is.
  void InitPlayer();
  // Follow playback is ticked: the deal's new turns start the replay. Ticking it while a past
  // deal is shown goes back to the live deal, replayed from its first turn.
  bool FollowsGame() const;

  // What the transport buttons do. Pause and both steps stop the replay; a step back shows the
  // turn before the two shown, never going back past turns 0 and 1.
  void ReplayFromStart();
  void Pause();
  void StepBack();
  void StepForward();
  // The replay ticks twice as fast or slow, between 250 and 1000 ms.
  void Faster();
  void Slower();

  // The replay timer: one turn per tick.
  Timer tmrShow{kShowIntervalAtLoad, false};
  void OnShowTick();

  // The next turn of the log to show.
  int ReplayPos() const { return replay_pos_; }

  template <typename Clock>
  void AddTimersTo(Clock& clock) {
    clock.Add(hover_.tmrPOS, [this] { OnHoverTick(); });
    clock.Add(tmrShow, [this] { OnShowTick(); });
  }

 private:
  bool TurnExists(int t) const;
  // Lays out and draws turn `t` in its seat's box, and empties the box of turn `t`.
  void ShowTurn(int t);
  void ClearTurn(int t);
  void ClearBoxes();
  void OnHoverTick();
  // The shared place shows the current button: its hover face while the cursor is on it, its
  // normal face otherwise; the other button's faces are hidden.
  void ShowPlayPausePlace();
  // A press on a card slot or on the title strip's words drags the window like one on its body;
  // the buttons' normal faces take no press (a button is pressed on its hover face).
  bool IsPassive(scene::ImageId image) const override;
  void OnButtonRelease(int button, bool inside) override;
  // The follow-playback box: a click is a press and a release on it.
  void OnOtherPress(scene::ImageId image) override;
  bool OnOtherRelease(scene::Point p) override;

  scene::ImageId Slot(int seat, int k) const {
    return slots_[static_cast<std::size_t>(SlotIndex(seat, k))];
  }
  using FaceIds = std::array<scene::ImageId, replay_layout::kClose + 1>;
  scene::ImageId Face(const FaceIds& faces, int b) const {
    return faces[static_cast<std::size_t>(b)];
  }

  // Rewinds to the first turn and runs the replay.
  void ReplayShownDeal();
  // The title strip: the turn shown of how many, the deal, its start, the speed.
  void ShowStatus();
  int TurnCount() const;

  // The deal replayed: the live one, or a past one.
  const DealModel* model_ = nullptr;
  const DealModel* live_ = nullptr;
  int replay_pos_ = 0;
  int play_pause_ = replay_layout::kPlay;
  // A press on the follow-playback box, waiting for its release there.
  bool mark_pressed_ = false;
  // Image ids by their index, looked up once: every tick touches a box.
  std::array<scene::ImageId, 3 * kSlotsPerBox + 1> slots_{};
  FaceIds buttons_{};
  FaceIds mouse_on_{};
  FaceIds mouse_down_{};
  scene::ImageId mark_ = 0;
  // The past deal's start, as ShowPastDeal was given it.
  std::string start_glyphs_;
  std::string start_words_;
};

}  // namespace ddz::replay
