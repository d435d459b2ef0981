// Each picture: a canvas of its size at the scale, the colour it stands on, and its drawing.
// The sizes are the scene's (picture_rows.inc); the grounds and drawings are the rows here.
#include "art/catalogue.h"

#include <QPainter>
#include <iterator>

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

// A picture's drawing at its size in window pixels, `box` the whole picture.
using Drawing = void (*)(QPainter& painter, const Grid& grid, const QRectF& box, int index);

// What a picture stands on, by its index: pictures that replace a part of the skin carry that
// part's colour so they cover it exactly; the others are transparent outside their shape.
using Ground = QColor (*)(int index);

// The colour is a template argument, so each On<...> is a plain function that fits Ground and
// needs no captured state. The argument is a reference and must name a colour object that lives
// for the whole program.
template <const QColor& kColour>
QColor On(int /*index*/) {
  return kColour;
}
QColor Clear(int /*index*/) {
  return Qt::transparent;
}
// The bottom buttons stand on the window's blue, the close button (5) on the title strip.
QColor MainButtonGround(int index) {
  // MainButton singles out the same index, so the two tests must change together; otherwise the
  // close button would be drawn on the window's blue.
  return index == 5 ? pal::kTitleStrip : pal::kWindow;
}

// The drawings of the roles that are one button in its looks.
template <ButtonLook kLook>
void MainButton(QPainter& p, const Grid& g, const QRectF& box, int index) {
  // DrawMainButton is not reached for the close button, which has its own drawing function and
  // takes no index.
  if (index == 5) return DrawCloseButton(p, g, box, kLook);
  DrawMainButton(p, g, box, index, kLook);
}
template <ButtonLook kLook>
void Toggle(QPainter& p, const Grid& g, const QRectF& box, int index) {
  DrawToggleFace(p, g, box, index, kLook);
}
template <ButtonLook kLook>
void Transport(QPainter& p, const Grid& g, const QRectF& box, int index) {
  DrawTransportButton(p, g, box, index, kLook);
}
// The greyed look is passed on to the page button's own drawing. It is separate from ArtRow's
// greyed flag, which stays false for these rows, so Grey() does not run over them.
template <ButtonLook kLook, bool kGreyed = false>
void PageButton(QPainter& p, const Grid& g, const QRectF& box, int index) {
  DrawPageButton(p, g, box, index, kLook, kGreyed);
}
// Index 0 the highlighted look, 1 the pressed one.
ButtonLook HoverOrPressed(int index) {
  // Index 0 alone gives the highlighted look; any other value falls to the pressed one.
  return index == 0 ? ButtonLook::kHover : ButtonLook::kPressed;
}

// One row per role, in the roles' order: its ground, its drawing (none where the ground is all of
// it) and whether the drawn picture is greyed after.
struct ArtRow {
  // Repeats the row's own position in the table. Render finds a row by position and does not read
  // this field; OneRowPerRole compares the two.
  Art art;
  // Must not be null: Render calls it for every picture it makes, even one with a drawing, and
  // fills the whole canvas with the result.
  Ground ground;
  // Null for a plain rectangle of colour such as the divider; Render then makes no painter and the
  // filled canvas is the picture.
  Drawing draw;
  // Left out by the rows that don't need it. The grey card face sets it, so that it shares
  // DrawCardFace with the normal face and differs only in the pass made afterwards.
  bool greyed = false;
};

// The lambdas capture nothing, so they convert to Drawing pointers and the table can be a
// compile-time constant, which the check below needs. Their auto& parameters take the painter and
// the const Grid alike. The window skins ignore the box because they draw at fixed places from
// their layouts, while the other drawings fit themselves to the box they are given.
constexpr ArtRow kArtRows[] = {
    {Art::kNone, Clear, nullptr},
    {Art::kMainSkin, On<pal::kWindow>, [](auto& p, auto& g, auto&, int) { DrawMainSkin(p, g); }},
    {Art::kRankFace, Clear, [](auto& p, auto& g, auto& box, int i) { DrawRankFace(p, g, box, i); }},
    {Art::kCardFace, Clear, [](auto& p, auto& g, auto& box, int i) { DrawCardFace(p, g, box, i); }},
    {Art::kCardFaceGrey, Clear,
     [](auto& p, auto& g, auto& box, int i) { DrawCardFace(p, g, box, i); }, true},
    {Art::kLight, Clear, [](auto& p, auto&, auto& box, int i) { DrawLight(p, box, i == 1); }},
    {Art::kCount, On<pal::kWindow>, [](auto& p, auto&, auto& box, int i) { DrawCount(p, box, i); }},
    {Art::kMainButtonHover, MainButtonGround, MainButton<ButtonLook::kHover>},
    {Art::kMainButtonPressed, MainButtonGround, MainButton<ButtonLook::kPressed>},
    {Art::kStar, On<pal::kBottomStrip>,
     [](auto& p, auto&, auto& box, int) { DrawStar(p, box, true); }},
    {Art::kTip, On<pal::kBottomStrip>,
     [](auto& p, auto&, auto& box, int i) { DrawTip(p, box, i); }},
    {Art::kPinkLong, On<pal::kPink>, nullptr},
    {Art::kPinkShort, On<pal::kPink>, nullptr},
    {Art::kAppIcon, Clear, [](auto& p, auto&, auto& box, int) { DrawAppIcon(p, box); }},
    {Art::kHistorySkin, On<pal::kWindow>,
     [](auto& p, auto& g, auto&, int) { DrawHistorySkin(p, g); }},
    {Art::kReplaySkin, On<pal::kWindow>,
     [](auto& p, auto& g, auto&, int) { DrawReplaySkin(p, g); }},
    {Art::kSmallRankFace, Clear,
     [](auto& p, auto& g, auto& box, int i) { DrawSmallRankFace(p, g, box, i); }},
    {Art::kPassMark, Clear, [](auto& p, auto& g, auto& box, int) { DrawPassMark(p, g, box); }},
    {Art::kDivider, On<pal::kLabelDim>, nullptr},
    {Art::kOrderNote, On<pal::kWindow>,
     [](auto& p, auto&, auto& box, int i) { DrawOrderNote(p, box, i); }},
    {Art::kToggleFace, On<pal::kWindow>, Toggle<ButtonLook::kNormal>},
    {Art::kTogglePressed, On<pal::kWindow>, Toggle<ButtonLook::kPressed>},
    {Art::kCloseMark, On<pal::kTitleStrip>,
     [](auto& p, auto& g, auto& box, int i) { DrawCloseButton(p, g, box, HoverOrPressed(i)); }},
    {Art::kTransport, On<pal::kWindow>, Transport<ButtonLook::kNormal>},
    {Art::kTransportHover, On<pal::kWindow>, Transport<ButtonLook::kHover>},
    {Art::kTransportPressed, On<pal::kWindow>, Transport<ButtonLook::kPressed>},
    {Art::kCheckMark, Clear, [](auto& p, auto&, auto& box, int) { DrawCheckMark(p, box); }},
    {Art::kInsightSkin, On<pal::kWindow>,
     [](auto& p, auto& g, auto&, int) { DrawInsightSkin(p, g); }},
    {Art::kLandlordMark, Clear,
     [](auto& p, auto& g, auto& box, int) { DrawLandlordMark(p, g, box); }},
    {Art::kPercent, Clear, [](auto& p, auto&, auto& box, int i) { DrawPercent(p, box, i); }},
    {Art::kChanceBar, Clear,
     [](auto& p, auto& g, auto& box, int i) { DrawChanceBar(p, g, box, i); }},
    {Art::kNoRank, Clear, [](auto& p, auto& g, auto& box, int) { DrawNoRank(p, g, box); }},
    {Art::kTurnNumber, Clear, [](auto& p, auto&, auto& box, int i) { DrawTurnNumber(p, box, i); }},
    {Art::kCheckName, Clear, [](auto& p, auto&, auto& box, int i) { DrawCheckName(p, box, i); }},
    {Art::kWarningMark, Clear, [](auto& p, auto&, auto& box, int) { DrawWarningMark(p, box); }},
    {Art::kNoWarning, Clear, [](auto& p, auto&, auto& box, int) { DrawNoWarning(p, box); }},
    {Art::kMoreWarnings, Clear,
     [](auto& p, auto&, auto& box, int i) { DrawMoreWarnings(p, box, i); }},
    {Art::kWarningLine, On<pal::kBottomStrip>,
     [](auto& p, auto&, auto& box, int i) { DrawWarningLine(p, box, i); }},
    {Art::kRecordSkin, On<pal::kWindow>,
     [](auto& p, auto& g, auto&, int) { DrawRecordSkin(p, g); }},
    {Art::kRecordMark, On<pal::kTitleStrip>,
     [](auto& p, auto& g, auto& box, int i) { DrawRecordMark(p, g, box, HoverOrPressed(i)); }},
    {Art::kGlyph, Clear, [](auto& p, auto&, auto& box, int i) { DrawGlyph(p, box, i); }},
    {Art::kRoleWord, Clear, [](auto& p, auto&, auto& box, int i) { DrawRoleWord(p, box, i); }},
    {Art::kResultWord, Clear, [](auto& p, auto&, auto& box, int i) { DrawResultWord(p, box, i); }},
    {Art::kRecordNote, Clear, [](auto& p, auto&, auto& box, int i) { DrawRecordNote(p, box, i); }},
    {Art::kPageFace, On<pal::kWindow>, PageButton<ButtonLook::kNormal>},
    {Art::kPageFaceGrey, On<pal::kWindow>, PageButton<ButtonLook::kNormal, true>},
    {Art::kPageFaceHover, On<pal::kWindow>, PageButton<ButtonLook::kHover>},
    {Art::kPageFacePressed, On<pal::kWindow>, PageButton<ButtonLook::kPressed>},
    {Art::kRecordRowHover, Clear,
     [](auto& p, auto& g, auto& box, int) { DrawRowHover(p, g, box); }},
    {Art::kRocketFace, Clear, [](auto& p, auto& g, auto& box, int) { DrawRocketFace(p, g, box); }},
    {Art::kNothing, Clear, [](auto& p, auto&, auto& box, int) { DrawNothing(p, box); }},
    {Art::kSeatWord, Clear, [](auto& p, auto&, auto& box, int i) { DrawSeatWord(p, box, i); }},
    {Art::kTurnTotal, Clear, [](auto& p, auto&, auto& box, int i) { DrawTurnTotal(p, box, i); }},
    {Art::kDealWord, Clear, [](auto& p, auto&, auto& box, int i) { DrawDealWord(p, box, i); }},
    {Art::kSpeedWord, Clear, [](auto& p, auto&, auto& box, int i) { DrawSpeedWord(p, box, i); }},
    {Art::kWinRate, Clear, [](auto& p, auto&, auto& box, int i) { DrawWinRate(p, box, i); }},
    {Art::kStripSkin, On<pal::kWindow>, [](auto& p, auto& g, auto&, int) { DrawStripSkin(p, g); }},
    {Art::kRankLeft, Clear,
     [](auto& p, auto& g, auto& box, int i) { DrawRankLeft(p, g, box, i, false); }},
    {Art::kRankWhole, Clear,
     [](auto& p, auto& g, auto& box, int i) { DrawRankLeft(p, g, box, i, true); }},
    {Art::kDockMark, On<pal::kTitleStrip>,
     [](auto& p, auto& g, auto& box, int i) {
       // The index starts at the normal look here, so 1 is the highlighted one and 2 the pressed
       // one, unlike HoverOrPressed, where they are 0 and 1. The array has just these three
       // entries, so the index must be 0..2.
       constexpr ButtonLook kLooks[] = {ButtonLook::kNormal, ButtonLook::kHover,
                                        ButtonLook::kPressed};
       DrawDockMark(p, g, box, kLooks[i]);
     }},
    {Art::kStripMark, On<pal::kTitleStrip>,
     [](auto& p, auto& g, auto& box, int i) { DrawStripMark(p, g, box, HoverOrPressed(i)); }},
};

// Every role has its row, at its own place: a role added to the scene's list without its drawing
// here does not build.
constexpr bool OneRowPerRole() {
  // The length is compared on its own because the loop can't notice a row missing at the end: the
  // rows before it would still be in their places.
  if (std::size(kArtRows) != static_cast<std::size_t>(scene::kArtCount)) return false;
  for (std::size_t i = 0; i < std::size(kArtRows); ++i) {
    // Two swapped rows leave the length right but fail here. Without this, Render would quietly
    // draw one role's picture for the other.
    if (kArtRows[i].art != static_cast<Art>(i)) return false;
  }
  return true;
}
// Evaluated while compiling, so a wrong table stops the build and costs nothing when the program
// runs.
static_assert(OneRowPerRole(), "each picture role needs exactly one row, in the roles' order");

}  // namespace

// Makes one picture in a fixed order: canvas filled with the ground, drawing, greying, then the
// pixel ratio. A 15 x 20 picture at scale 1.25 is 18.75 x 25 device pixels, so its image is 19 x
// 25. Nothing is kept between calls; each one draws the picture afresh.
QImage Render(scene::PictureId id, qreal scale) {
  const scene::Size size = scene::PictureSize(id);
  // Written as !(scale > 0) so that a NaN scale is turned away along with zero and negative ones.
  // The test comes before the table lookup, so a picture without a size does not get that far.
  if (size.width <= 0 || size.height <= 0 || !(scale > 0)) return {};
  const ArtRow& row = kArtRows[static_cast<std::size_t>(id.art)];
  // The fill works on whole device pixels, so the ground also covers a last column or row that is
  // only partly inside the scaled picture, such as the 19th column of an 18.75 pixel width.
  QImage image = NewCanvas(size, scale, row.ground(id.index));
  // The painter lives only inside this block. Its destructor ends the painting before Grey changes
  // the same image and before the image is returned.
  if (row.draw != nullptr) {
    QPainter painter(&image);
    PreparePainter(painter, scale);
    // The box is in window pixels because the painter already scales. The Grid must get the same
    // scale as the painter, or its snapped edges would fall between this image's device pixels.
    row.draw(painter, Grid(scale), QRectF(0, 0, size.width, size.height), id.index);
  }
  // Runs over the finished pixels, so whatever the drawing put there is greyed together.
  if (row.greyed) Grey(image);
  // Set after the drawing: at scale 2, a painter opened on an image with ratio 2 would scale by
  // that ratio and again in PreparePainter, drawing everything twice too large in each direction.
  image.setDevicePixelRatio(scale);
  return image;
}

}  // namespace ddz::art
