/*
 * Three timer handlers run the banner. The interval tick swaps in the next tip, drops it to the
 * roll's start and switches on the move timer, whose ticks lift it one pixel each until it reaches
 * the band's top and then switch that timer off.
 */
#include "board/tips_banner.h"

#include "board/main_scene.h"

namespace ddz::board {

using scene::Art;

TipsBanner::TipsBanner(scene::Scene& scene)
    : scene_(scene), tips_(scene.Get(kImgTips)), star_(scene.Get(kImgStar)) {}

void TipsBanner::SetRollTips() {
  tip_list_ = {0, 1, 0, 0};
  tip_count_ = 2;
  scene_.SetPictureAndSize(tips_, {Art::kTip, tip_list_[0]});
  // Tip 0 is already showing, so the first roll brings in entry 1 and the next wraps to 0.
  tip_next_ = 1;
}

void TipsBanner::Stop() {
  tmrTipInterval.enabled = false;
  tmrStar.enabled = false;
  // The blink may have halted in its shown half.
  scene_.SetShown(star_, false);
}

void TipsBanner::Start() {
  tmrTipInterval.enabled = true;
  tmrStar.enabled = true;
}

void TipsBanner::OnTipIntervalTick() {
  if (tip_count_ == 0) return;
  // The new tip is put below the window's edge in the same tick, so it never shows at rest first.
  scene_.SetPictureAndSize(tips_, {Art::kTip, tip_list_[tip_next_]});
  tip_next_ = (tip_next_ + 1) % tip_count_;
  scene_.MoveTo(tips_, {main_layout::kTipsBand.left, main_layout::kTipsRollStartTop});
  tmrTipMove.enabled = true;
}

void TipsBanner::OnTipMoveTick() {
  const scene::Point at = scene_.image(tips_).pos;
  if (at.y > main_layout::kTipsBand.top) {
    scene_.MoveTo(tips_, {at.x, at.y - 1});
  } else {
    tmrTipMove.enabled = false;
  }
}

void TipsBanner::OnStarTick() {
  scene_.SetShown(star_, !scene_.image(star_).shown);
}

}  // namespace ddz::board
