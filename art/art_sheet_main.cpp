// ddz-art-sheet: writes a contact sheet of every picture of the catalogue at one scale, beside two
// mock main windows composed from the skin and the images the board places over it and a mock of
// each companion window, so that the artwork can be judged as a whole; optionally writes the
// application icon as PNG files.
//
//   ddz-art-sheet OUT.png [--scale S] [--icons DIR]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/fonts.h"
#include "art/layout_qt.h"
#include "layout/history_window_layout.h"
#include "layout/insight_window_layout.h"
#include "layout/main_window_layout.h"
#include "layout/record_window_layout.h"
#include "layout/replay_window_layout.h"
#include "record_window/record_figures.h"
#include "record_window/stat_columns.h"

namespace {

using ddz::scene::Art;
using ddz::scene::PictureId;
namespace lay = ddz::layout::main_window;
namespace his = ddz::layout::history_window;
namespace rep = ddz::layout::replay_window;
namespace ins = ddz::layout::insight_window;
namespace rec = ddz::layout::record_window;
namespace stats = ddz::record_window;

// Turns a layout position into a Qt point, so that it can be added to a mock's origin. Both are in
// window pixels; the scale is applied later, in Sheet::Device.
QPointF P(ddz::platform::Point p) {
  return {static_cast<qreal>(p.x), static_cast<qreal>(p.y)};
}

// A sheet in device pixels; everything is placed in window pixels and rounded onto the device
// grid, as a window host at that scale places its images.
class Sheet {
 public:
  // The size comes in window pixels and is rounded up, so a fractional scale does not cut off the
  // last partial pixel: 101 wide at 1.25 is 126.25 and becomes 127.
  Sheet(int width, int height, qreal scale)
      : scale_(scale),
        image_(static_cast<int>(std::ceil(width * scale)),
               static_cast<int>(std::ceil(height * scale)), QImage::Format_ARGB32_Premultiplied) {
    // A new QImage holds uninitialised pixels, so the background has to be filled before anything
    // is drawn.
    image_.fill(QColor(206, 210, 216));
    // The painter stays open on the image from here until Save or the destructor ends it.
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::TextAntialiasing);
  }
  // Covers a sheet that was never saved. After Save the painter is already inactive, and ending it
  // again would make Qt print a warning.
  ~Sheet() {
    if (painter_.isActive()) painter_.end();
  }

  // Renders at the sheet's own scale, so the picture is drawn pixel for pixel and never resampled.
  void Place(PictureId id, QPointF at) { PlaceImage(ddz::art::Render(id, scale_), at); }

  void PlaceImage(QImage picture, QPointF at) {
    // A null image is passed over and leaves the sheet as it was at that spot.
    if (picture.isNull()) return;
    // The painter works in device pixels here. An image 60 pixels wide with a ratio of 2 would be
    // drawn 30 wide; a ratio of 1 keeps one image pixel to one sheet pixel. The image is a
    // parameter by value, so the caller's copy keeps its ratio.
    picture.setDevicePixelRatio(1);
    painter_.drawImage(Device(at), picture);
  }

  // Text is drawn in window pixels under a scaled painter, unlike pictures, whose positions are
  // multiplied by Device. The save and restore must enclose the scaling, or the next picture would
  // be scaled twice.
  void Label(const QString& text, QPointF at) {
    painter_.save();
    painter_.scale(scale_, scale_);
    ddz::art::DrawText(painter_, QRectF(at, QSizeF(400, 12)), Qt::AlignLeft | Qt::AlignVCenter,
                       text, ddz::art::FigureFont(10, false), QColor(40, 44, 52));
    painter_.restore();
  }

  // Rounds the finished position, origin and offset together, to the nearest device pixel, halves
  // away from zero: (10, 25) at scale 1.5 is (15, 37.5) and becomes (15, 38). A position between
  // pixels would blur the picture.
  QPoint Device(QPointF at) const {
    return {static_cast<int>(std::lround(at.x() * scale_)),
            static_cast<int>(std::lround(at.y() * scale_))};
  }

  // For callers that render a picture at a multiple of the sheet's scale and hand it to
  // PlaceImage.
  qreal scale() const { return scale_; }

  // Ends painting before the image is written, so nothing can be placed after this call. QImage
  // takes the format from the suffix of the path and answers false when it cannot write.
  bool Save(const QString& path) {
    painter_.end();
    return image_.save(path);
  }

 private:
  qreal scale_;
  QImage image_;
  // Declared after the image it paints on, so it is destroyed first.
  QPainter painter_;
};

// A window in the middle of a deal: counts, the known cards, the board with some cards struck,
// some lights lit, the first-turn bar, the first tip.
void DealMock(Sheet& sheet, QPointF at) {
  // The skin goes down first, since each later picture paints over what is already there.
  sheet.Place({Art::kMainSkin, 0}, at);
  sheet.Place({Art::kCount, 17}, at + P(lay::SeatCountCell(2)));
  sheet.Place({Art::kCount, 5}, at + P(lay::SeatCountCell(1)));
  // Card numbers follow the grid in Catalogue, (rank - 3) * 4 + slot with slots from 1: 5 is rank
  // 4 slot 1, 47 is rank 14 slot 3, 26 is rank 9 slot 2. The numbers 53 and 54 are the jokers.
  const int known[4] = {5, 54, 47, 26};
  for (int i = 0; i < 4; ++i) {
    sheet.Place({Art::kCardFace, known[i]}, at + P(lay::KnownCardCell(i)));
  }
  sheet.Place({Art::kPinkLong, 0}, at + P(lay::kPinkBarCell));
  for (int rank = 3; rank <= 15; ++rank) {
    for (int slot = 0; slot < 4; ++slot) {
      // Strike a scattering of cards, all four of the eights and the queens.
      const bool struck = (rank * 7 + slot * 3) % 5 == 0 || rank == 8 || rank == 12;
      // A struck card is one whose face is not placed, so the skin shows there. The formula
      // strikes at most one slot of a rank: rank 3 loses slot 3 (21 + 9 = 30), while ranks 4, 9
      // and 14 lose none.
      if (struck) continue;
      sheet.Place({Art::kRankFace, rank},
                  at + QPointF(lay::kSuitLefts[slot], lay::RankRowTop(rank)));
    }
  }
  sheet.Place({Art::kRankFace, 16}, at + QPointF(lay::kJokerLefts[0], lay::kJokerTop));
  sheet.Place({Art::kRankFace, 17}, at + QPointF(lay::kJokerLefts[1], lay::kJokerTop));
  for (int rank = 3; rank <= 16; ++rank) {
    // Leaves lights on ranks 4, 5, 7, 10, 11, 13, 14 and 16. The two ranks struck completely stay
    // dark, as do the multiples of three, so lit and unlit places can be compared.
    if (rank == 8 || rank == 12 || rank % 3 == 0) continue;
    sheet.Place({Art::kLight, 1}, at + P(lay::LightCell(rank)));
  }
  sheet.Place({Art::kTip, 0}, at + QPointF(lay::kTipsBand.left, lay::kTipsBand.top));
}

// A window between deals: yellow lights, the red star, a hovered and a pressed button, the
// second tip.
void IdleMock(Sheet& sheet, QPointF at) {
  sheet.Place({Art::kMainSkin, 0}, at);
  sheet.Place({Art::kCount, 0}, at + P(lay::SeatCountCell(2)));
  sheet.Place({Art::kCount, 20}, at + P(lay::SeatCountCell(1)));
  for (int rank = 3; rank <= 17; ++rank) {
    // Ranks 16 and 17 have a single card each, so they bypass the loop over four slots; rank - 16
    // gives their index, 0 or 1, in kJokerLefts.
    if (rank >= 16) {
      sheet.Place({Art::kRankFace, rank},
                  at + QPointF(lay::kJokerLefts[rank - 16], lay::kJokerTop));
      continue;
    }
    for (int slot = 0; slot < 4; ++slot) {
      sheet.Place({Art::kRankFace, rank},
                  at + QPointF(lay::kSuitLefts[slot], lay::RankRowTop(rank)));
    }
  }
  for (int rank = 3; rank <= 16; ++rank) {
    sheet.Place({Art::kLight, 2}, at + P(lay::LightCell(rank)));
  }
  // The picture number and the cell are chosen separately, so they have to name the same button: 2
  // goes with the history cell, 3 with replay, 5 with close.
  sheet.Place({Art::kMainButtonHover, 2}, at + P(lay::ButtonCell(lay::kHistory)));
  sheet.Place({Art::kMainButtonPressed, 3}, at + P(lay::ButtonCell(lay::kReplay)));
  sheet.Place({Art::kMainButtonHover, 5}, at + P(lay::ButtonCell(lay::kClose)));
  sheet.Place({Art::kStar, 0}, at + P(lay::kStarCell));
  sheet.Place({Art::kPinkShort, 0}, at + P(lay::kPinkBarCell));
  sheet.Place({Art::kTip, 1}, at + QPointF(lay::kTipsBand.left, lay::kTipsBand.top));
}

// Every picture of the catalogue, by role, right of the mocks.
void Catalogue(Sheet& sheet, QPointF at) {
  // y moves down the sheet as the blocks are drawn, while x stays at the left edge. The step of 14
  // after a label clears its text band of 12 and leaves 2.
  qreal y = at.y();
  const qreal x = at.x();
  for (Art art : {Art::kCardFace, Art::kCardFaceGrey}) {
    sheet.Label(art == Art::kCardFace ? "kCardFace 1..54" : "kCardFaceGrey 1..54", {x, y});
    y += 14;
    // One row for each slot and one column for each rank: rank 3 slot 1 is card 1, rank 15 slot 4
    // is 12 * 4 + 4 = 52. Cards 53 and 54 stand to the right of the first two rows, past the
    // thirteen columns of 40.
    for (int slot = 1; slot <= 4; ++slot) {
      for (int face = 3; face <= 15; ++face) {
        sheet.Place({art, (face - 3) * 4 + slot}, {x + (face - 3) * 40, y});
      }
      if (slot <= 2) sheet.Place({art, 52 + slot}, {x + 13 * 40 + 8, y});
      y += 52;
    }
    y += 6;
  }
  sheet.Label("kRankFace 3..17", {x, y});
  y += 14;
  for (int rank = 3; rank <= 17; ++rank)
    sheet.Place({Art::kRankFace, rank}, {x + (rank - 3) * 26, y});
  y += 36;
  sheet.Label("kCount 0..20", {x, y});
  y += 14;
  for (int n = 0; n <= 20; ++n) sheet.Place({Art::kCount, n}, {x + n * 24, y});
  y += 24;
  sheet.Label("kLight 1 2, kStar, kPinkLong, kPinkShort, kAppIcon (32, and 16 / 48 / 64)", {x, y});
  y += 14;
  sheet.Place({Art::kLight, 1}, {x, y});
  sheet.Place({Art::kLight, 2}, {x + 20, y});
  sheet.Place({Art::kStar, 0}, {x + 42, y + 1});
  sheet.Place({Art::kPinkLong, 0}, {x + 64, y + 6});
  sheet.Place({Art::kPinkShort, 0}, {x + 106, y + 6});
  sheet.Place({Art::kAppIcon, 0}, {x + 130, y});
  // Place would use the sheet's scale, so the other icon sizes are rendered here. The icon is 32
  // window pixels at scale 1; factors of 0.5, 1.5 and 2 make it 16, 48 and 64.
  sheet.PlaceImage(ddz::art::Render({Art::kAppIcon, 0}, sheet.scale() / 2), {x + 170, y});
  sheet.PlaceImage(ddz::art::Render({Art::kAppIcon, 0}, sheet.scale() * 1.5), {x + 194, y});
  sheet.PlaceImage(ddz::art::Render({Art::kAppIcon, 0}, sheet.scale() * 2), {x + 250, y});
  // Clears the tallest icon of the row, 64 high, with 8 to spare.
  y += 72;
  sheet.Label("kMainButtonHover / kMainButtonPressed 1..4 and 5", {x, y});
  y += 14;
  // Hovered and pressed looks stand in pairs, 34 apart within a pair and 76 from pair to pair. The
  // last pressed one starts at 262, so the wider close button follows from 308.
  for (int i = 1; i <= 4; ++i) {
    sheet.Place({Art::kMainButtonHover, i}, {x + (i - 1) * 76, y});
    sheet.Place({Art::kMainButtonPressed, i}, {x + (i - 1) * 76 + 34, y});
  }
  sheet.Place({Art::kMainButtonHover, 5}, {x + 308, y});
  sheet.Place({Art::kMainButtonPressed, 5}, {x + 358, y});
  y += 40;
  sheet.Label("kTip 0, 1, kWarningLine 0, 1, 2", {x, y});
  y += 14;
  sheet.Place({Art::kTip, 0}, {x, y});
  sheet.Place({Art::kTip, 1}, {x + 150, y});
  sheet.Place({Art::kWarningLine, 0}, {x + 300, y});
  sheet.Place({Art::kWarningLine, 1}, {x + 450, y});
  sheet.Place({Art::kWarningLine, 2}, {x + 600, y});
}

// The history window in play order: each opponent's plays with dividers between them, a toggle
// held down, the close button hovered.
void HistoryMock(Sheet& sheet, QPointF at) {
  sheet.Place({Art::kHistorySkin, 0}, at);
  // An inner list is one play, given as card ranks; 16 and 17 are the jokers.
  const std::vector<std::vector<int>> plays[2] = {
      {{3, 3}, {9, 10, 11, 12, 13}, {17, 16}, {15}},  // the right-hand opponent, lower row
      {{4}, {8, 8, 8, 6}, {14, 14}, {5, 5, 5, 5}},    // the left-hand one, upper row
  };
  for (int row = 0; row < 2; ++row) {
    // The first list belongs to seat 1 and the second to seat 2, so the index is mapped to a seat
    // before asking for the row's height.
    const qreal top = his::RowTop(row == 0 ? 1 : 2);
    // Counts the cards of the row across its plays, and so gives both the next slot and the place
    // of a divider. In the first row 3, 3 take slots 0 and 1, the divider is placed for 2 cards,
    // and the 9 takes slot 2.
    int cards = 0;
    for (std::size_t p = 0; p < plays[row].size(); ++p) {
      // No divider before the first play, so four plays get three.
      if (p > 0) {
        sheet.Place({Art::kDivider, 0}, at + QPointF(his::DividerLeft(cards), top - 2));
      }
      for (const int rank : plays[row][p]) {
        sheet.Place({Art::kSmallRankFace, rank},
                    at + QPointF(his::kFirstSlotLeft + his::kSlotPitch * cards++, top));
      }
    }
  }
  sheet.Place({Art::kTogglePressed, 1}, at + P(his::kToggleCell));
  sheet.Place({Art::kOrderNote, 1}, at + P(his::kNoteCell));
  sheet.Place({Art::kCloseMark, 0}, at + P(his::kCloseCell));
}

// The replay window mid-replay: the left-hand opponent's pass, the right-hand one's straight of
// fourteen spread 14 apart, the own box empty, pause offered and hovered, follow playback ticked.
void ReplayMock(Sheet& sheet, QPointF at) {
  sheet.Place({Art::kReplaySkin, 0}, at);
  sheet.Place({Art::kPassMark, 0}, at + P(rep::kBoxStart[2]));
  for (int k = 0; k < 14; ++k) {
    // The remainder keeps the ranks between 3 and 14: the first twelve cards run from 3 to 14, and
    // the last two start over with 3 and 4.
    const int rank = 3 + k % 12;
    sheet.Place({Art::kSmallRankFace, rank}, at + P(rep::SlotCell(1, k + 1, 14)));
  }
  // Ranks 10 to 14 go into box 0 as the first five positions of a spread of sixteen. Positions
  // count from 1, hence k + 1.
  for (int k = 0; k < 5; ++k) {
    sheet.Place({Art::kSmallRankFace, 10 + k}, at + P(rep::SlotCell(0, k + 1, 16)));
  }
  // Picture 2 is missing from this list because it is placed below in its hovered look. Picture 4
  // is placed here in its normal look and again below in its pressed one, which therefore has to
  // come later.
  for (const int b : {1, 3, 4, 5, 6}) {
    sheet.Place({Art::kTransport, b}, at + P(rep::TransportCell(b)));
  }
  sheet.Place({Art::kTransportHover, 2}, at + P(rep::ButtonCell(rep::kPause)));
  sheet.Place({Art::kTransportPressed, 4}, at + P(rep::ButtonCell(rep::kStepForward)));
  sheet.Place({Art::kCheckMark, 0}, at + P(rep::kMarkCell));
}

// The insight window mid-deal: the left-hand opponent the landlord with two base cards still
// known, the right-hand one a farmer; two warnings below.
void InsightMock(Sheet& sheet, QPointF at) {
  sheet.Place({Art::kInsightSkin, 0}, at);
  // One opponent's figures as plain picture indices, so that the loop below draws both columns by
  // the same steps.
  struct Column {
    int seat;
    int count;
    std::vector<int> known;
    std::vector<std::pair<int, int>> chances;  // rank (17 the rocket), percent picture
    int any;
    // One rank for each kind; 0 means there is none and is drawn as kNoRank, as in the last place
    // of the second column.
    int tops[3];
  };
  // The second number of a chance picks a kPercent picture and is not bound to 0..100: the 101
  // here shows one of the pictures beyond the plain percentages.
  const Column columns[] = {
      {2, 14, {15, 9}, {{15, 38}, {17, 21}, {9, 9}, {5, 4}, {11, 101}}, 58, {17, 15, 9}},
      {1, 6, {}, {{17, 6}, {5, 2}}, 8, {17, 14, 0}},
  };
  for (const Column& c : columns) {
    if (c.seat == 2) sheet.Place({Art::kLandlordMark, 0}, at + P(ins::LandlordMarkCell(c.seat)));
    sheet.Place({Art::kCount, c.count}, at + P(ins::CountCell(c.seat)));
    for (std::size_t k = 0; k < c.known.size(); ++k) {
      sheet.Place({Art::kSmallRankFace, c.known[k]},
                  at + P(ins::KnownCell(c.seat, static_cast<int>(k))));
    }
    for (std::size_t k = 0; k < c.chances.size(); ++k) {
      const int slot = static_cast<int>(k);
      sheet.Place({Art::kSmallRankFace, c.chances[k].first},
                  at + P(ins::ChanceFaceCell(c.seat, slot)));
      sheet.Place({Art::kPercent, c.chances[k].second},
                  at + P(ins::ChancePercentCell(c.seat, slot)));
    }
    // One figure picks both the bar and the percentage beside it, so the two cannot disagree.
    sheet.Place({Art::kChanceBar, c.any}, at + P(ins::AnyBombBarCell(c.seat)));
    sheet.Place({Art::kPercent, c.any}, at + P(ins::AnyBombPercentCell(c.seat)));
    for (int kind = 0; kind < 3; ++kind) {
      // The type is written out in both branches because a bare braced list cannot stand in a
      // conditional expression.
      const ddz::scene::PictureId face =
          c.tops[kind] > 0 ? ddz::scene::PictureId{Art::kSmallRankFace, c.tops[kind]}
                           : ddz::scene::PictureId{Art::kNoRank, 0};
      sheet.Place(face, at + P(ins::TopFaceCell(c.seat, kind)));
    }
  }
  // The first row is turn 7 with check 0, the second turn 12 with check 1.
  for (int row = 0; row < 2; ++row) {
    sheet.Place({Art::kWarningMark, 0}, at + P(ins::WarningMarkCell(row)));
    sheet.Place({Art::kTurnNumber, row == 0 ? 7 : 12}, at + P(ins::WarningTurnCell(row)));
    sheet.Place({Art::kCheckName, row == 0 ? 0 : 1}, at + P(ins::WarningCheckCell(row)));
  }
  sheet.Place({Art::kCloseMark, 0}, at + P(ins::kCloseCell));
}

// The pictures of the insight window, by role.
void InsightCatalogue(Sheet& sheet, QPointF at) {
  qreal y = at.y();
  const qreal x = at.x();
  sheet.Label("kLandlordMark, kNoRank, kWarningMark, kNoWarning, kMoreWarnings 3, kCheckName 0..3",
              {x, y});
  y += 14;
  sheet.Place({Art::kLandlordMark, 0}, {x, y + 3});
  sheet.Place({Art::kNoRank, 0}, {x + 32, y});
  sheet.Place({Art::kWarningMark, 0}, {x + 54, y + 4});
  sheet.Place({Art::kNoWarning, 0}, {x + 72, y + 4});
  sheet.Place({Art::kMoreWarnings, 3}, {x + 140, y + 4});
  for (int i = 0; i < 4; ++i) sheet.Place({Art::kCheckName, i}, {x + 208 + i * 66, y + 4});
  y += 26;
  sheet.Label("kPercent 0 1 9 50 99 100 101 102, kTurnNumber 1 101, kChanceBar 0 1 50 100", {x, y});
  y += 14;
  // The samples cover one, two and three digits, both ends of the range, and the two pictures past
  // 100.
  const int percents[] = {0, 1, 9, 50, 99, 100, 101, 102};
  for (int i = 0; i < 8; ++i) sheet.Place({Art::kPercent, percents[i]}, {x + i * 28, y});
  sheet.Place({Art::kTurnNumber, 1}, {x + 228, y});
  sheet.Place({Art::kTurnNumber, 101}, {x + 274, y});
  y += 16;
  const int bars[] = {0, 1, 50, 100};
  for (int i = 0; i < 4; ++i) sheet.Place({Art::kChanceBar, bars[i]}, {x + i * 84, y});
}

// The pictures of the history and replay windows, by role.
void CompanionCatalogue(Sheet& sheet, QPointF at) {
  qreal y = at.y();
  const qreal x = at.x();
  sheet.Label("kSmallRankFace 3..17, kPassMark, kDivider, kCheckMark, kCloseMark 0 1", {x, y});
  y += 14;
  for (int rank = 3; rank <= 17; ++rank) {
    sheet.Place({Art::kSmallRankFace, rank}, {x + (rank - 3) * 19, y});
  }
  // The fifteen faces fill columns 0 to 14 of 19 pixels, so the other pictures are measured from
  // column 15 on: the pass mark starts at 15 * 19 + 4 = 289.
  sheet.Place({Art::kPassMark, 0}, {x + 15 * 19 + 4, y});
  sheet.Place({Art::kDivider, 0}, {x + 16 * 19 + 8, y - 2});
  sheet.Place({Art::kCheckMark, 0}, {x + 16 * 19 + 16, y + 4});
  sheet.Place({Art::kCloseMark, 0}, {x + 16 * 19 + 36, y + 3});
  sheet.Place({Art::kCloseMark, 1}, {x + 16 * 19 + 76, y + 3});
  y += 30;
  sheet.Label("kToggleFace / kTogglePressed 1 2, kOrderNote 1 2", {x, y});
  y += 14;
  // A face takes 104 across, with the pressed look 51 right of the plain one. The last of these
  // starts at 155, and the notes follow from 220, lowered by 18.
  for (int face = 1; face <= 2; ++face) {
    sheet.Place({Art::kToggleFace, face}, {x + (face - 1) * 104, y});
    sheet.Place({Art::kTogglePressed, face}, {x + (face - 1) * 104 + 51, y});
    sheet.Place({Art::kOrderNote, face}, {x + 220 + (face - 1) * 52, y + 18});
  }
  y += 54;
  sheet.Label("kTransport / kTransportHover / kTransportPressed 1..7", {x, y});
  y += 14;
  const Art looks[] = {Art::kTransport, Art::kTransportHover, Art::kTransportPressed};
  // Rows are the three looks in the label's order, columns the seven buttons, on a grid of 24.
  for (int row = 0; row < 3; ++row) {
    for (int b = 1; b <= 7; ++b) sheet.Place({looks[row], b}, {x + (b - 1) * 24, y + row * 24});
  }
}

// The glyphs of `text` from `first` on, a glyph apart: a figure of the record window.
void Glyphs(Sheet& sheet, const std::string& text, QPointF first) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int index = ddz::scene::GlyphIndex(text[k]);
    // A character without a glyph is passed over but keeps its column, because the offset comes
    // from k: if the second of three has none, the third still stands two glyph widths from the
    // start.
    if (index < 0) continue;
    sheet.Place({Art::kGlyph, index}, first + QPointF(rec::kGlyph.width * static_cast<int>(k), 0));
  }
}

// The record window with a month of deals: every statistics cell with its figures and win
// rates, three deals in the list (the second hovered, the third with warnings), lines of the
// journal passed over, older deals to page to, the close button hovered.
void RecordMock(Sheet& sheet, QPointF at) {
  sheet.Place({Art::kRecordSkin, 0}, at);
  ddz::journal::Statistics figures;
  // The fields not named here keep their defaults, so this row also shows how cells look for
  // results that were never set.
  figures.today = {.deals = 7, .won_as_landlord = 2, .lost_as_landlord = 1, .bombs = 3};
  // The four results add up to the deals: 9 + 6 + 12 + 15 = 42 here, and 301 + 250 + 351 + 332 =
  // 1234 for all time. Designated initialisers have to follow the order in which Tally declares
  // its fields.
  figures.this_month = {.deals = 42,
                        .won_as_landlord = 9,
                        .lost_as_landlord = 6,
                        .won_as_farmer = 12,
                        .lost_as_farmer = 15,
                        .bombs = 17,
                        .rockets = 4};
  figures.all_time = {.deals = 1234,
                      .won_as_landlord = 301,
                      .lost_as_landlord = 250,
                      .won_as_farmer = 351,
                      .lost_as_farmer = 332,
                      .bombs = 870,
                      .rockets = 96};
  for (int row = 0; row < stats::kStatRowCount; ++row) {
    // A row of the table holds a pointer to a member of Statistics, and .* picks that row's tally
    // out of the figures. The columns do the same one level down, with pointers to members of
    // Tally.
    const ddz::journal::Tally& t = figures.*stats::kStatRows[static_cast<std::size_t>(row)].tally;
    for (int column = 0; column < stats::kStatColumnCount; ++column) {
      const stats::StatColumn& c = stats::ColumnAt(column);
      const std::string text = stats::StatText(c, t);
      // Right-aligned in the cell.
      const int first = c.glyphs - static_cast<int>(text.size());
      // In a cell of 5 glyphs the text 42 gets first = 3 and fills positions 3 and 4, so the
      // digits of different rows line up at the right.
      Glyphs(sheet, text, at + P(stats::StatGlyphCell(row, column, first)));
      // A rate needs a pair of counts, so it is drawn just for columns that set won against lost;
      // there `value` is the won count.
      if (c.won_lost()) {
        sheet.Place({Art::kWinRate, stats::WinRateIndex(t.*c.value, t.*c.lost)},
                    at + P(stats::RateCell(row, column)));
      }
    }
  }
  struct Deal {
    // Date and time run together without a space: 12-1320:15 is 12-13 at 20:15, and TimeGlyphCell
    // settles where each character stands. The loop below reads kTimeGlyphs characters, so the
    // text must not be shorter.
    const char* time;
    // Indices of the kRoleWord and kResultWord pictures.
    int role, result;
    int base[3];
    bool warned;
  };
  const Deal deals[] = {
      {"12-1320:15", 1, 1, {17, 15, 9}, false},
      {"12-1320:02", 2, 2, {3, 3, 12}, false},
      {"12-1219:48", 2, 1, {14, 8, 5}, true},
  };
  // The band of the hovered row, the second, goes down before the row's contents, or it would
  // cover them.
  sheet.Place({Art::kRecordRowHover, 0}, at + P({rec::RowBand(1).left, rec::RowBand(1).top}));
  for (int row = 0; row < 3; ++row) {
    const Deal& d = deals[row];
    const std::string time = d.time;
    for (int k = 0; k < rec::kTimeGlyphs; ++k) {
      sheet.Place({Art::kGlyph, ddz::scene::GlyphIndex(time[static_cast<std::size_t>(k)])},
                  at + P(rec::TimeGlyphCell(row, k)));
    }
    sheet.Place({Art::kRoleWord, d.role}, at + P(rec::RoleCell(row)));
    sheet.Place({Art::kResultWord, d.result}, at + P(rec::ResultCell(row)));
    for (int k = 0; k < 3; ++k)
      sheet.Place({Art::kSmallRankFace, d.base[k]}, at + P(rec::BaseCell(row, k)));
    if (d.warned) sheet.Place({Art::kWarningMark, 0}, at + P(rec::RowWarningCell(row)));
  }
  // "跳过 12 行".
  sheet.Place({Art::kRecordNote, 1}, at + P(rec::kNoteCell));
  Glyphs(sheet, "12", at + P(rec::kSkippedDigitsLeft));
  // The closing words start three glyph widths less 2 pixels after the first digit. The two digits
  // fill two of these widths, and the rest is the gap.
  sheet.Place(
      {Art::kRecordNote, 2},
      at + QPointF(rec::kSkippedDigitsLeft.x + rec::kGlyph.width * 3 - 2, rec::kNoteCell.y));
  // The list stands at its newest deals, so the way to newer ones is grey and the way to older
  // ones is live.
  sheet.Place({Art::kPageFaceGrey, rec::kNewer}, at + P(rec::PageCell(rec::kNewer)));
  sheet.Place({Art::kPageFaceHover, rec::kOlder}, at + P(rec::PageCell(rec::kOlder)));
  sheet.Place({Art::kCloseMark, 0}, at + P(rec::kCloseCell));
}

// The pictures of the record window, and those of the insight and replay windows the mocks leave
// out, by role.
void RecordCatalogue(Sheet& sheet, QPointF at) {
  qreal y = at.y();
  const qreal x = at.x();
  sheet.Label("kGlyph 0..12, kRoleWord 0..2, kResultWord 0..2, kRecordMark 0 1", {x, y});
  y += 14;
  // Thirteen glyphs 9 apart: the last starts at 108, ahead of the role words at 124.
  for (int i = 0; i <= 12; ++i) sheet.Place({Art::kGlyph, i}, {x + i * 9, y + 1});
  for (int i = 0; i <= 2; ++i) {
    sheet.Place({Art::kRoleWord, i}, {x + 124 + i * 30, y});
    sheet.Place({Art::kResultWord, i}, {x + 218 + i * 18, y});
  }
  sheet.Place({Art::kRecordMark, 0}, {x + 278, y});
  sheet.Place({Art::kRecordMark, 1}, {x + 302, y});
  y += 22;
  sheet.Label("kRecordNote 0..3, kWinRate 0 50 100 101", {x, y});
  y += 14;
  qreal left = x;
  for (int i = 0; i <= 3; ++i) {
    sheet.Place({Art::kRecordNote, i}, {left, y});
    // The notes differ in width, so each moves the next by its own width plus 6, and the win rates
    // begin where the notes ended.
    left += ddz::scene::PictureSize({Art::kRecordNote, i}).width + 6;
  }
  const int rates[] = {0, 50, 100, 101};
  for (int i = 0; i < 4; ++i) sheet.Place({Art::kWinRate, rates[i]}, {left + 4 + i * 34, y + 1});
  y += 22;
  sheet.Label("kPageFace / Grey / Hover / Pressed 1 2, kRecordRowHover", {x, y});
  y += 14;
  const Art looks[] = {Art::kPageFace, Art::kPageFaceGrey, Art::kPageFaceHover,
                       Art::kPageFacePressed};
  // A look takes 46 across, with its two page buttons at 0 and 21.
  for (int look = 0; look < 4; ++look) {
    for (int b = 1; b <= 2; ++b) sheet.Place({looks[look], b}, {x + look * 46 + (b - 1) * 21, y});
  }
  y += 20;
  sheet.Place({Art::kRecordRowHover, 0}, {x, y});
  y += 28;
  sheet.Label("kRocketFace, kNothing, kSeatWord 0..2, kTurnTotal 0 101, kDealWord 0 1", {x, y});
  y += 14;
  sheet.Place({Art::kRocketFace, 0}, {x, y});
  sheet.Place({Art::kNothing, 0}, {x + 34, y});
  for (int i = 0; i <= 2; ++i) sheet.Place({Art::kSeatWord, i}, {x + 56 + i * 30, y + 4});
  sheet.Place({Art::kTurnTotal, 0}, {x + 150, y + 4});
  sheet.Place({Art::kTurnTotal, 101}, {x + 202, y + 4});
  sheet.Place({Art::kDealWord, 0}, {x + 254, y + 4});
  sheet.Place({Art::kDealWord, 1}, {x + 284, y + 4});
  y += 28;
  sheet.Label("kSpeedWord 1..4", {x, y});
  y += 14;
  for (int i = 1; i <= 4; ++i) sheet.Place({Art::kSpeedWord, i}, {x + (i - 1) * 72, y});
}

// Returns the exit status so that main can end with it: 2 for wrong arguments, apart from the 1
// for files that could not be written.
int Usage() {
  std::fprintf(stderr, "usage: ddz-art-sheet OUT.png [--scale S] [--icons DIR]\n");
  return 2;
}

// The icon at the sizes a desktop entry and a window manager ask for.
bool WriteIcons(const QString& dir) {
  // mkpath makes missing parents too and also succeeds when the folder is already there.
  if (!QDir().mkpath(dir)) return false;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    // The icon is 32 wide at scale 1, so size / 32 is the scale: 0.5 for 16, 8 for 256. The
    // divisor has to be a floating one, or 16 and 24 would give 0.
    QImage icon = ddz::art::Render({Art::kAppIcon, 0}, size / 32.0);
    icon.setDevicePixelRatio(1);
    const QString path = QDir(dir).filePath(QString("ddz-counter-%1.png").arg(size));
    // Stops at the first failure; icons written before it stay on disk and their paths have been
    // printed.
    if (!icon.save(path)) return false;
    std::printf("%s\n", qPrintable(path));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the application object, whose constructor chooses the platform plugin. The
  // offscreen one lets the tool run without a display, and a choice already in the environment is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString out;
  QString icons;
  qreal scale = 1;
  // An option that lacks its value fails its own test, begins with a dash, and so ends in Usage. A
  // second plain word does too, since `out` is then taken.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--scale" && i + 1 < argc) {
      // Text that is no number gives 0, which the range check below refuses.
      scale = std::strtod(argv[++i], nullptr);
    } else if (arg == "--icons" && i + 1 < argc) {
      icons = QString::fromLocal8Bit(argv[++i]);
    } else if (!arg.empty() && arg[0] != '-' && out.isEmpty()) {
      out = QString::fromLocal8Bit(argv[i]);
    } else {
      return Usage();
    }
  }
  // Either output is enough. The range is written as a negated "within" because comparisons with
  // NaN are false: this form refuses NaN, while testing for below or above would let it pass.
  if ((out.isEmpty() && icons.isEmpty()) || !(scale >= 0.25 && scale <= 8)) return Usage();
  if (!icons.isEmpty() && !WriteIcons(icons)) {
    std::fprintf(stderr, "ddz-art-sheet: cannot write icons to %s\n", qPrintable(icons));
    return 1;
  }
  // With --icons alone the work is done here, and no sheet is drawn.
  if (out.isEmpty()) return 0;

  // The width holds two mocks, each with a gap of 14, and 600 for the catalogue. The height adds
  // up the bands used below: 24 for the title, 800 for the main windows, 420 for history and
  // replay, 250 for insight, then the record window and a margin of 10.
  Sheet sheet(10 + 2 * (lay::kSize.width + 14) + 600, 24 + 800 + 420 + 250 + rec::kSize.height + 10,
              scale);
  sheet.Label(QString("ddz-counter artwork at scale %1").arg(scale), {10, 4});
  DealMock(sheet, {10, 24});
  IdleMock(sheet, {10 + lay::kSize.width + 14, 24});
  Catalogue(sheet, {10 + 2 * (lay::kSize.width + 14) + 10, 24});
  // Start of the lower bands. The offsets 420 and 670 (420 + 250) repeat the sums in the sheet's
  // height, so a band that grows has to be changed in both places.
  const qreal below = 24 + 800;
  HistoryMock(sheet, {10, below});
  ReplayMock(sheet, {10, below + 100});
  CompanionCatalogue(sheet, {10, below + 200});
  InsightMock(sheet, {10, below + 420});
  InsightCatalogue(sheet, {10 + ins::kSize.width + 20, below + 420});
  RecordMock(sheet, {10, below + 670});
  RecordCatalogue(sheet, {10 + rec::kSize.width + 20, below + 670});
  if (!sheet.Save(out)) {
    std::fprintf(stderr, "ddz-art-sheet: cannot write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s\n", qPrintable(out));
  return 0;
}
