/*
 * Paints one table scene as filled rectangles and rows of cards at fixed layout positions.
 * RenderTable resets the image to a background colour and, for an idle scene, stops there.
 * Otherwise it runs the painters from back to front: plates, stacks and base cards, then the own
 * hand, marks and plays, and the end screen last. Later painters draw over earlier ones, so their
 * order is part of the picture. The painters keep no state and take what varies from the scene.
 */
#include "sim/renderer.h"

#include <algorithm>

#include "sim/card_painter.h"
#include "sim/table_palette.h"

namespace ddzsim {
namespace {

using layout::Box;
using layout::Point;

constexpr int kMaxStack = 20;

void FillBox(Image& image, const Box& box, Colour colour) {
  FillRect(image, box.x, box.y, box.width, box.height, colour);
}

void PaintStartPlates(Image& image, const TableScene& scene) {
  if (scene.new_deal_table) {
    FillBox(image, layout::kDealBanner, palette::kDealBanner);
    FillBox(image, layout::kScoreTag, palette::kScoreTag);
  }
  // This plate is painted on every table that is not idle, and its colour alone tells whether the
  // own hand has been dealt.
  FillBox(image, layout::kCentrePlate,
          scene.own_hand.empty() ? palette::kPlateBeforeHands : palette::kPlateWithHands);
}

void PaintOpponentStacks(Image& image, const TableScene& scene) {
  // Seat 0 is left out, as its cards are drawn as a row from `own_hand`.
  for (int seat = 1; seat < 3; ++seat) {
    const Box& slab = layout::kHandStack[static_cast<std::size_t>(seat)];
    // A count outside 0 to 20 is pulled to the nearest end: -1 draws nothing and 25 draws 20
    // backs.
    const int count = std::clamp(scene.hand_counts[static_cast<std::size_t>(seat)], 0, kMaxStack);
    for (int i = 0; i < count; ++i) {
      const int y = slab.y + i * layout::kHandStackStep;
      FillRect(image, slab.x, y, slab.width, slab.height, palette::kCardBackFrame);
      // Inset by one pixel on each side, so the frame colour stays visible as a thin border.
      FillRect(image, slab.x + 1, y + 1, slab.width - 2, slab.height - 2, palette::kCardBack);
    }
  }
}

void PaintBaseCards(Image& image, const TableScene& scene) {
  if (scene.base_shown == BaseCardsShown::kHidden) return;
  // Before play they lie wide apart in the middle; once play starts they move to the top.
  const Point first =
      scene.new_deal_table ? layout::kBaseCardsGlyph : layout::kBaseCardsInPlayGlyph;
  const int pitch = scene.new_deal_table ? layout::kBaseCardPitch : layout::kCardPitch;
  // The face-up row takes its cards from the scene, while the face-down one is three backs at the
  // same start and pitch.
  if (scene.base_shown == BaseCardsShown::kFaceUp) {
    PaintCardRow(image, first, scene.base, pitch);
    return;
  }
  for (int i = 0; i < 3; ++i) PaintCardBack(image, {first.x + i * pitch, first.y});
}

void PaintTurnMark(Image& image, int seat) {
  const Point p = layout::kTurnMarkPoint[static_cast<std::size_t>(seat)];
  const int half = layout::kTurnMarkHalf;
  // The odd size puts the point in the exact middle: a half of 3 would cover 7 pixels, from p.x -
  // 3 to p.x + 3. The pass mark is centred in the same way.
  FillRect(image, p.x - half, p.y - half, 2 * half + 1, 2 * half + 1, palette::kTurnMark);
}

// A white body with a yellow hat on top.
void PaintLandlordMark(Image& image, int seat) {
  const Point base = layout::kLandlordBasePoint[static_cast<std::size_t>(seat)];
  const int hat_y = base.y - layout::kLandlordHatAboveBase;
  // The body starts at row hat_y + 5, just where the 12 rows of the hat from hat_y - 7 end, so the
  // two meet without gap or overlap. The body reaches 5 pixels to each side of the base point, the
  // hat 4.
  FillRect(image, base.x - 5, hat_y + 5, 11, base.y + 6 - (hat_y + 5), palette::kLandlordBase);
  FillRect(image, base.x - 4, hat_y - 7, 9, 12, palette::kLandlordHat);
}

void PaintPassMark(Image& image, int seat) {
  const Point p = layout::kPassMarkPoint[static_cast<std::size_t>(seat)];
  FillRect(image, p.x - layout::kPassMarkHalfWidth, p.y - layout::kPassMarkHalfHeight,
           2 * layout::kPassMarkHalfWidth + 1, 2 * layout::kPassMarkHalfHeight + 1,
           palette::kPassMark);
}

void PaintEndScreen(Image& image) {
  FillBox(image, layout::kEndTitleBar, palette::kEndTitleBar);
  FillBox(image, layout::kEndBody, palette::kEndBody);
}

// RenderTable asks this before painting a turn or landlord mark, since those painters index their
// points unchecked. A seat outside 0 to 2 simply means no mark.
bool ValidSeat(int seat) {
  return seat >= 0 && seat < 3;
}

}  // namespace

Image RenderTable(const TableScene& scene) {
  Image image;
  RenderTable(scene, image);
  return image;
}

// Draws into the caller's image, so one image can serve for many scenes.
void RenderTable(const TableScene& scene, Image& into) {
  if (scene.idle) {
    ResetImage(into, kClientWidth, kClientHeight, palette::kLobby);
    return;
  }
  ResetImage(into, kClientWidth, kClientHeight, palette::kFelt);
  PaintStartPlates(into, scene);
  PaintOpponentStacks(into, scene);
  PaintBaseCards(into, scene);
  // 0 means that there is no face-up card to draw.
  if (scene.face_up != 0) PaintCardFace(into, layout::kFaceUpGlyph, scene.face_up);
  if (!scene.own_hand.empty()) {
    PaintCardRow(
        into,
        scene.own_hand_from_landlord_origin ? layout::kLandlordHandGlyph : layout::kFarmerHandGlyph,
        scene.own_hand, layout::kCardPitch);
  }
  if (ValidSeat(scene.turn_mark_seat)) PaintTurnMark(into, scene.turn_mark_seat);
  if (ValidSeat(scene.landlord_seat)) PaintLandlordMark(into, scene.landlord_seat);
  // A seat's entry has three states: absent draws nothing, a filled list draws its cards, and an
  // empty list is a pass, left to the next loop.
  for (int seat = 0; seat < 3; ++seat) {
    const auto& shown = scene.seat_shows[static_cast<std::size_t>(seat)];
    if (shown && !shown->empty()) {
      PaintCardRow(into, layout::kPlayGlyph[static_cast<std::size_t>(seat)], *shown,
                   layout::kCardPitch);
    }
  }
  // Pass marks wait until all the plays are drawn, so no row of cards can cover one.
  for (int seat = 0; seat < 3; ++seat) {
    const auto& shown = scene.seat_shows[static_cast<std::size_t>(seat)];
    if (shown && shown->empty()) PaintPassMark(into, seat);
  }
  if (scene.end_screen) PaintEndScreen(into);
}

}  // namespace ddzsim
