/*
 * Turns what the deal reports into changes to images in a scene that was built beforehand. The
 * methods find an image by name and, where there are several alike, by index, then change its
 * picture, tooltip, visibility or place. The scene and the tips banner are held by reference, so
 * both must outlive this object. Card, count and light calls with arguments out of range are
 * dropped and leave the board as it was.
 */
#include "board/board_view.h"

#include "board/main_scene.h"
#include "board/write_trouble_text.h"
#include "game/warning_words.h"
#include "recognition/card_names.h"

namespace ddz::board {

using scene::Art;

BoardView::BoardView(scene::Scene& scene, TipsBanner& tips) : scene_(scene), tips_(tips) {}

void BoardView::ShowKnownCard(int slot, CardCode code) {
  if (slot < 0 || slot > 3 || !IsCardCode(code)) return;
  const scene::ImageId id = scene_.Get(kImgBase, slot);
  scene_.SetPicture(id, {Art::kCardFace, code});
  scene_.SetTooltip(id, CardName(code));
}

void BoardView::GreyKnownCard(int slot, CardCode code) {
  // The tooltip is not touched, so a name set by ShowKnownCard stays readable on the grey card.
  if (slot < 0 || slot > 3 || !IsCardCode(code)) return;
  scene_.SetPicture(scene_.Get(kImgBase, slot), {Art::kCardFaceGrey, code});
}

void BoardView::ShowSeatCount(int seat, int count) {
  // Seat 0 has no count image. Twenty is the landlord's full hand, 17 cards plus the 3 base cards.
  if ((seat != 1 && seat != 2) || count < 0 || count > 20) return;
  scene_.SetPicture(scene_.Get(kImgRMNum, seat), {Art::kCount, count});
}

void BoardView::HideBoardCard(CardCode code) {
  if (IsCardCode(code)) scene_.SetShown(scene_.Get(kImgRMCard, code), false);
}

void BoardView::SetLight(CardRank rank, Light light) {
  if (rank < kFirstLight || rank > kLastLight) return;
  // Stays empty for a light that is neither red nor yellow, which puts the lamp out.
  scene::PictureId picture;
  if (light == Light::kRed) picture = {Art::kLight, 1};
  if (light == Light::kYellow) picture = {Art::kLight, 2};
  scene_.SetPicture(scene_.Get(kImgLight, rank), picture);
}

void BoardView::ClearBoard() {
  // Undoes HideBoardCard for all 54 codes. The first-turn bars and the warning lines are not reset
  // here.
  for (CardCode code = 1; code <= kBigJoker; ++code) {
    scene_.SetShown(scene_.Get(kImgRMCard, code), true);
  }
  for (int rank = kFirstLight; rank <= kLastLight; ++rank) {
    scene_.SetPicture(scene_.Get(kImgLight, rank), {});
  }
  for (const int seat : {1, 2}) scene_.SetPicture(scene_.Get(kImgRMNum, seat), {});
  for (int slot = 0; slot <= 3; ++slot) {
    const scene::ImageId id = scene_.Get(kImgBase, slot);
    scene_.SetPicture(id, {});
    scene_.SetTooltip(id, "");
  }
}

void BoardView::StopTips() {
  tips_.Stop();
  HideWarningLine();
}

void BoardView::HideWarningLine() {
  const scene::ImageId line = scene_.Get(kImgWarning);
  scene_.SetShown(line, false);
  scene_.SetTooltip(line, "");
}

void BoardView::ShowWarnings(const DealModel& deal) {
  // With no warnings left the old tooltip must go too, so the shared helper clears both.
  if (deal.Warnings.empty()) {
    HideWarningLine();
    return;
  }
  std::string detail = "读牌可能有误，本局的记牌未必准确：";
  for (const guard::Warning& w : deal.Warnings) detail += "\n" + WarningWords(deal, w);
  const scene::ImageId line = scene_.Get(kImgWarning);
  scene_.SetTooltip(line, detail);
  scene_.SetShown(line, true);
}

void BoardView::ShowReadProblem(platform::ReadProblem problem) {
  const scene::ImageId line = scene_.Get(kImgUnreadable);
  // The text also decides visibility: a case that leaves it empty hides the line and wipes its
  // tooltip.
  const char* why = "";
  switch (problem) {
    case platform::ReadProblem::kNone:
    case platform::ReadProblem::kGone:
      break;
    case platform::ReadProblem::kNotShown:
      why = "游戏窗口已最小化或被隐藏，记牌暂停；窗口恢复后接着记。";
      break;
    case platform::ReadProblem::kOffScreen:
      why = "游戏窗口有一部分在屏幕外，读不全牌桌；请把窗口移回屏幕内。";
      break;
    case platform::ReadProblem::kFailed:
      why = "系统不让读取游戏窗口的画面，记牌暂停。";
      break;
    case platform::ReadProblem::kAllBlack:
      why = "读到的游戏窗口一片漆黑，看不到牌桌，记牌暂停。";
      break;
  }
  scene_.SetTooltip(line, why);
  scene_.SetShown(line, *why != '\0');
}

void BoardView::ShowWriteTroubles(const std::vector<diagnostics::WriteTrouble>& troubles) {
  const scene::ImageId line = scene_.Get(kImgUnwritable);
  scene_.SetTooltip(line, WriteTroubleText(troubles));
  scene_.SetShown(line, !troubles.empty());
}

void BoardView::ShowFirstTurn(int seat) {
  // The long bar lies over the short one where they overlap, so it has to be hidden for the short
  // one to be seen at the seat's place.
  scene_.SetShown(scene_.Get(kImgPinkLong), false);
  const scene::ImageId bar = scene_.Get(kImgPinkShort);
  scene_.MoveTo(bar, main_layout::FirstTurnBarCell(seat));
  scene_.SetShown(bar, true);
}

void BoardView::ClearFirstTurn() {
  scene_.SetShown(scene_.Get(kImgPinkLong), true);
  scene_.SetShown(scene_.Get(kImgPinkShort), false);
}

}  // namespace ddz::board
