// The small marks of the history and replay windows: the pass picture, the notes naming the
// history's order, and the tick of the follow-playback box. (The divider between two plays is a
// plain line of the catalogue's.)
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "art/canvas.h"

namespace ddz::art {

// The words 不要 ("don't want") on a dim tag, 15 x 20: the seat passed.
void DrawPassMark(QPainter& painter, const Grid& grid, const QRectF& box);

// The words of order note `index`: 1 出牌顺序 (play order), 2 大小顺序 (rank order).
QString OrderNoteText(int index);
// Note `index` centred in its 45 x 12 `box` (which the caller has filled with the window's blue).
void DrawOrderNote(QPainter& painter, const QRectF& box, int index);

// The replay window's title strip: 共 m 手 (of m turns); 0 实况 (the live deal) or 1 往局 (a past
// deal); 每手 n 秒 (a turn every `index` quarter seconds).
QString TurnTotalText(int total);
void DrawTurnTotal(QPainter& painter, const QRectF& box, int total);
QString DealWordText(int index);
void DrawDealWord(QPainter& painter, const QRectF& box, int index);
QString SpeedWordText(int index);
void DrawSpeedWord(QPainter& painter, const QRectF& box, int index);

// A tick filling the 14 x 11 `box` of the follow-playback frame.
void DrawCheckMark(QPainter& painter, const QRectF& box);

}  // namespace ddz::art
