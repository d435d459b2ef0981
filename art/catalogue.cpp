// Each picture: a canvas of its size at the scale, the colour it stands on, and its drawing.
#include "art/catalogue.h"

#include <QPainter>

#include "art/buttons.h"
#include "art/canvas.h"
#include "art/cards.h"
#include "art/companion_buttons.h"
#include "art/companion_marks.h"
#include "art/companion_skins.h"
#include "art/icon.h"
#include "art/insight_marks.h"
#include "art/marks.h"
#include "art/palette.h"
#include "art/record_marks.h"
#include "art/skin.h"
#include "art/strip_marks.h"

namespace ddz::art {
namespace {

namespace pal = palette;
using scene::Art;

// What a picture stands on: pictures that replace a part of the skin carry that part's colour so
// they cover it exactly; the others are transparent outside their shape.
QColor Ground(scene::PictureId id) {
  switch (id.art) {
    case Art::kMainSkin:
    case Art::kCount:
    case Art::kHistorySkin:
    case Art::kReplaySkin:
    case Art::kInsightSkin:
    case Art::kRecordSkin:
    case Art::kStripSkin:
    case Art::kPageFace:
    case Art::kPageFaceGrey:
    case Art::kPageFaceHover:
    case Art::kPageFacePressed:
    case Art::kOrderNote:
    case Art::kToggleFace:
    case Art::kTogglePressed:
    case Art::kTransport:
    case Art::kTransportHover:
    case Art::kTransportPressed:
      return pal::kWindow;
    case Art::kCloseMark:
    case Art::kRecordMark:
    case Art::kDockMark:
    case Art::kStripMark:
      return pal::kTitleStrip;
    case Art::kMainButtonHover:
    case Art::kMainButtonPressed:
      return id.index == 5 ? pal::kTitleStrip : pal::kWindow;
    case Art::kStar:
    case Art::kTip:
    case Art::kWarningLine:
      return pal::kBottomStrip;
    case Art::kPinkLong:
    case Art::kPinkShort:
      return pal::kPink;
    case Art::kDivider:
      return pal::kLabelDim;
    default:
      return Qt::transparent;
  }
}

void Draw(QPainter& painter, const Grid& grid, scene::PictureId id, const QRectF& box) {
  switch (id.art) {
    case Art::kMainSkin:
      DrawMainSkin(painter, grid);
      break;
    case Art::kRankFace:
      DrawRankFace(painter, grid, box, id.index);
      break;
    case Art::kCardFace:
    case Art::kCardFaceGrey:
      DrawCardFace(painter, grid, box, id.index);
      break;
    case Art::kLight:
      DrawLight(painter, box, id.index == 1);
      break;
    case Art::kCount:
      DrawCount(painter, box, id.index);
      break;
    case Art::kMainButtonHover:
    case Art::kMainButtonPressed: {
      const ButtonLook look =
          id.art == Art::kMainButtonHover ? ButtonLook::kHover : ButtonLook::kPressed;
      if (id.index == 5) {
        DrawCloseButton(painter, grid, box, look);
      } else {
        DrawMainButton(painter, grid, box, id.index, look);
      }
      break;
    }
    case Art::kStar:
      DrawStar(painter, box, true);
      break;
    case Art::kTip:
      DrawTip(painter, box, id.index);
      break;
    case Art::kAppIcon:
      DrawAppIcon(painter, box);
      break;
    case Art::kHistorySkin:
      DrawHistorySkin(painter, grid);
      break;
    case Art::kReplaySkin:
      DrawReplaySkin(painter, grid);
      break;
    case Art::kSmallRankFace:
      DrawSmallRankFace(painter, grid, box, id.index);
      break;
    case Art::kPassMark:
      DrawPassMark(painter, grid, box);
      break;
    case Art::kOrderNote:
      DrawOrderNote(painter, box, id.index);
      break;
    case Art::kToggleFace:
    case Art::kTogglePressed:
      DrawToggleFace(painter, grid, box, id.index,
                     id.art == Art::kToggleFace ? ButtonLook::kNormal : ButtonLook::kPressed);
      break;
    case Art::kCloseMark:
      DrawCloseButton(painter, grid, box,
                      id.index == 0 ? ButtonLook::kHover : ButtonLook::kPressed);
      break;
    case Art::kTransport:
    case Art::kTransportHover:
    case Art::kTransportPressed: {
      ButtonLook look = ButtonLook::kNormal;
      if (id.art == Art::kTransportHover) look = ButtonLook::kHover;
      if (id.art == Art::kTransportPressed) look = ButtonLook::kPressed;
      DrawTransportButton(painter, grid, box, id.index, look);
      break;
    }
    case Art::kCheckMark:
      DrawCheckMark(painter, box);
      break;
    case Art::kInsightSkin:
      DrawInsightSkin(painter, grid);
      break;
    case Art::kLandlordMark:
      DrawLandlordMark(painter, grid, box);
      break;
    case Art::kPercent:
      DrawPercent(painter, box, id.index);
      break;
    case Art::kChanceBar:
      DrawChanceBar(painter, grid, box, id.index);
      break;
    case Art::kNoRank:
      DrawNoRank(painter, grid, box);
      break;
    case Art::kTurnNumber:
      DrawTurnNumber(painter, box, id.index);
      break;
    case Art::kCheckName:
      DrawCheckName(painter, box, id.index);
      break;
    case Art::kWarningMark:
      DrawWarningMark(painter, box);
      break;
    case Art::kNoWarning:
      DrawNoWarning(painter, box);
      break;
    case Art::kMoreWarnings:
      DrawMoreWarnings(painter, box, id.index);
      break;
    case Art::kWarningLine:
      DrawWarningLine(painter, box, id.index);
      break;
    case Art::kRecordSkin:
      DrawRecordSkin(painter, grid);
      break;
    case Art::kRecordMark:
      DrawRecordMark(painter, grid, box, id.index == 0 ? ButtonLook::kHover : ButtonLook::kPressed);
      break;
    case Art::kGlyph:
      DrawGlyph(painter, box, id.index);
      break;
    case Art::kRoleWord:
      DrawRoleWord(painter, box, id.index);
      break;
    case Art::kResultWord:
      DrawResultWord(painter, box, id.index);
      break;
    case Art::kRecordNote:
      DrawRecordNote(painter, box, id.index);
      break;
    case Art::kPageFace:
    case Art::kPageFaceGrey:
    case Art::kPageFaceHover:
    case Art::kPageFacePressed: {
      ButtonLook look = ButtonLook::kNormal;
      if (id.art == Art::kPageFaceHover) look = ButtonLook::kHover;
      if (id.art == Art::kPageFacePressed) look = ButtonLook::kPressed;
      DrawPageButton(painter, grid, box, id.index, look, id.art == Art::kPageFaceGrey);
      break;
    }
    case Art::kRecordRowHover:
      DrawRowHover(painter, grid, box);
      break;
    case Art::kRocketFace:
      DrawRocketFace(painter, grid, box);
      break;
    case Art::kNothing:
      DrawNothing(painter, box);
      break;
    case Art::kSeatWord:
      DrawSeatWord(painter, box, id.index);
      break;
    case Art::kTurnTotal:
      DrawTurnTotal(painter, box, id.index);
      break;
    case Art::kDealWord:
      DrawDealWord(painter, box, id.index);
      break;
    case Art::kSpeedWord:
      DrawSpeedWord(painter, box, id.index);
      break;
    case Art::kWinRate:
      DrawWinRate(painter, box, id.index);
      break;
    case Art::kStripSkin:
      DrawStripSkin(painter, grid);
      break;
    case Art::kRankLeft:
    case Art::kRankWhole:
      DrawRankLeft(painter, grid, box, id.index, id.art == Art::kRankWhole);
      break;
    case Art::kDockMark: {
      const ButtonLook looks[] = {ButtonLook::kNormal, ButtonLook::kHover, ButtonLook::kPressed};
      DrawDockMark(painter, grid, box, looks[id.index]);
      break;
    }
    case Art::kStripMark:
      DrawStripMark(painter, grid, box, id.index == 0 ? ButtonLook::kHover : ButtonLook::kPressed);
      break;
    case Art::kNone:
    case Art::kPinkLong:
    case Art::kPinkShort:
    case Art::kDivider:  // a plain line: its ground is all of it
      break;
  }
}

}  // namespace

QImage Render(scene::PictureId id, qreal scale) {
  const scene::Size size = scene::PictureSize(id);
  if (size.width <= 0 || size.height <= 0 || !(scale > 0)) return {};
  QImage image = NewCanvas(size, scale, Ground(id));
  {
    QPainter painter(&image);
    PreparePainter(painter, scale);
    Draw(painter, Grid(scale), id, QRectF(0, 0, size.width, size.height));
  }
  if (id.art == Art::kCardFaceGrey) Grey(image);
  image.setDevicePixelRatio(scale);
  return image;
}

}  // namespace ddz::art
