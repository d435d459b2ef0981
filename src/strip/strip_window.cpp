/*
 * Turns the deal model's state into pictures, tooltips and visibility on the strip's scene.
 * ShowCounts reads the model afresh and hands it to ShowRanks and ShowSeats separately, with null
 * for a part not known yet, which empties that part; InitCounts passes null to both. Whether the
 * dock mark may show hangs on docked_, which loading, hover ticks and button releases all consult.
 */
#include "strip/strip_window.h"

#include <string>

#include "recognition/card_names.h"

namespace ddz::strip {

using scene::Art;
using scene::PictureId;
namespace lay = layout::strip_window;

namespace {

// Relies on the jokers being ordered above the other ranks: each joker is a single card, any other
// rank has four.
int WholeRank(CardRank rank) {
  return rank >= kSmallJokerRank ? 1 : 4;
}

std::string LeftWords(CardRank rank, int left) {
  const std::string name = RankName(rank);
  if (left == 0) return name + "：都露面了";
  return name + "：还有 " + std::to_string(left) + " 张没露面" +
         (left == WholeRank(rank) ? "（一张都没出）" : "");
}

}  // namespace

// One card left is whole for a joker (kRankWhole, 1) but not for an ordinary rank (kRankLeft, 1).
PictureId LeftPicture(CardRank rank, int left) {
  if (left == WholeRank(rank)) return {Art::kRankWhole, left};
  return {Art::kRankLeft, left};
}

StripWindow::StripWindow(hover::CloseRequests& closer)
    : SkinnedWindow(BuildStripScene(), lay::kHover, lay::kCaption, &closer) {
  BindCloseMark(lay::kClose);
  // The dock mark's hover face is the strip's to show: only while the mark itself shows.
  hover_.Bind(lay::kDock, {.hover = scene_.Get(kImgMouseOn, lay::kDock),
                           .pressed = scene_.Get(kImgMouseDown, lay::kDock),
                           .normal = scene_.Get(kImgButton, lay::kDock),
                           .window_shows_hover = true});
}

void StripWindow::Load() {
  ResetPointer();
  HideFaces(lay::kClose);
  HideFaces(lay::kDock);
  // Comes after HideFaces so that docked_ has the last word on the dock mark.
  ShowDocked(docked_);
  ShowCounts();
}

void StripWindow::ShowDocked(bool docked) {
  docked_ = docked;
  scene_.SetShown(scene_.Get(kImgButton, lay::kDock), !docked);
  if (docked) HideFaces(lay::kDock);
}

void StripWindow::OnHoverTick() {
  hover_.OnTick();
  // Set after OnTick because the binding leaves the hover face to this window. It needs an
  // undocked strip, no button held and the cursor in the mark's zone.
  const bool over = !docked_ && hover_.PressedButton == 0 &&
                    hover_.CursorIn(layout::FindButton(lay::kButtons, lay::kDock)->zone);
  scene_.SetShown(scene_.Get(kImgMouseOn, lay::kDock), over);
}

void StripWindow::ShowCounts() {
  // The two halves fill independently: ranks can show while the opponents' counts are still empty.
  ShowRanks(model_ != nullptr && model_->HandRead() ? model_ : nullptr);
  ShowSeats(model_ != nullptr && model_->LandlordFound() ? model_ : nullptr);
}

void StripWindow::InitCounts() {
  ShowRanks(nullptr);
  ShowSeats(nullptr);
}

void StripWindow::ShowRanks(const DealModel* deal) {
  for (int column = 0; column < lay::kColumns; ++column) {
    const auto rank = static_cast<CardRank>(lay::RankOfColumn(column));
    const scene::ImageId image = scene_.Get(kImgLeft, rank);
    const scene::ImageId face = scene_.Get(kImgFace, rank);
    if (deal == nullptr) {
      scene_.SetPicture(image, {});
      scene_.SetTooltip(image, "");
      // With no deal to count, the face still names its rank.
      scene_.SetTooltip(face, RankName(rank));
      continue;
    }
    const int left = deal->UnseenOfRank(rank);
    scene_.SetPicture(image, LeftPicture(rank, left));
    const std::string words = LeftWords(rank, left);
    scene_.SetTooltip(image, words);
    scene_.SetTooltip(face, words);
  }
}

void StripWindow::ShowSeats(const DealModel* deal) {
  for (const int seat : {2, 1}) {
    const bool landlord = deal != nullptr && deal->LandlordSeat == seat;
    scene_.SetShown(scene_.Get(kImgLandlord, seat), landlord);
    const scene::ImageId count = scene_.Get(kImgCount, seat);
    // With no deal, -1 gives an empty picture and an empty tooltip; a count of 17 selects picture
    // 17.
    const int left = deal != nullptr ? deal->CardsLeft[static_cast<std::size_t>(seat)] : -1;
    scene_.SetPicture(count, left >= 0 && left <= 20 ? PictureId{Art::kCount, left} : PictureId{});
    const std::string name = seat == 2 ? "左家" : "右家";
    scene_.SetTooltip(count, left >= 0 ? name + "手里还有 " + std::to_string(left) + " 张" +
                                             (landlord ? "（地主）" : "")
                                       : std::string());
  }
}

bool StripWindow::IsPassive(scene::ImageId image) const {
  // Everything but the buttons' faces drags the strip.
  const std::string& name = scene_.image(image).name;
  return name != kImgClose && name != kImgMouseOn && name != kImgMouseDown && name != kImgButton;
}

void StripWindow::OnButtonRelease(int button, bool inside) {
  // Done before the inside test, so a press released off the mark also restores its face.
  if (button == lay::kDock) ShowDocked(docked_);  // the normal face only while undocked
  if (!inside) return;
  if (button == lay::kClose) {
    scene_.SetShown(scene_.Get(kImgClose, 0), false);
    OnCloseRequest();
  } else if (button == lay::kDock && dock_action_) {
    dock_action_();
  }
}

}  // namespace ddz::strip
