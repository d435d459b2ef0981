// Cards: the full faces (36 x 48), the board's small rank faces (21 x 28), the played cards of
// the history and replay windows (15 x 20), the face-down back of the skin, and the greyed look of
// a played card.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "art/canvas.h"

namespace ddz::art {

// A full face of card `code` (1..54: (face - 3) * 4 + slot, slot 1 spades, 2 hearts, 3 clubs,
// 4 diamonds; 53 the small joker, 54 the big one).
void DrawCardFace(QPainter& painter, const Grid& grid, const QRectF& box, int code);

// The small face of `rank` (3..15 the ranks 3 .. 2, 16 the small joker, 17 the big one).
void DrawRankFace(QPainter& painter, const Grid& grid, const QRectF& box, int rank);

// The smaller face of `rank` that the history and replay windows show, 15 x 20.
void DrawSmallRankFace(QPainter& painter, const Grid& grid, const QRectF& box, int rank);

// A face-down card.
void DrawCardBack(QPainter& painter, const Grid& grid, const QRectF& box);

// The picture made grey and dim, as a card that has been played: colours to grey, white paper
// to a shaded grey, transparency kept.
void Grey(QImage& image);

}  // namespace ddz::art
