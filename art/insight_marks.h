// The insight window's marks, and the main window's warning line: the landlord badge, chances as
// figures and as a bar, the dash of a set the hand cannot hold, and the words of the warnings.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "art/canvas.h"

namespace ddz::art {

// The word 地主 on a gold badge, 26 x 13.
void DrawLandlordMark(QPainter& painter, const Grid& grid, const QRectF& box);

// The text of chance picture `index`: 0..100 "n%", 101 "<1%", 102 ">99%".
QString PercentText(int index);
void DrawPercent(QPainter& painter, const QRectF& box, int index);

// A bar `percent` filled, its colour going from green through gold to red as it fills.
void DrawChanceBar(QPainter& painter, const Grid& grid, const QRectF& box, int percent);

// An empty small-face slot with a dash: the hand can hold no such set.
void DrawNoRank(QPainter& painter, const Grid& grid, const QRectF& box);

// The rocket's chance face: the small joker's face with the big joker's over its right part.
void DrawRocketFace(QPainter& painter, const Grid& grid, const QRectF& box);
// The word 无 (none), dim, in a small face's place: the row has nothing to show.
void DrawNothing(QPainter& painter, const QRectF& box);
// The seat a warning names: 0 我, 1 右家, 2 左家.
QString SeatWordText(int index);
void DrawSeatWord(QPainter& painter, const QRectF& box, int index);

// The words 第 n 手 (turn n).
QString TurnNumberText(int turn);
void DrawTurnNumber(QPainter& painter, const QRectF& box, int turn);
// The words naming check `index` as the player reads it: 0 不成牌型 (no combination), 1 管不上
// (does not beat), 2 张数不对 (count), 3 结局不对 (end), 4 窗口不可读 (unseen turns).
QString CheckNameText(int index);
void DrawCheckName(QPainter& painter, const QRectF& box, int index);
// A warning triangle with an exclamation mark.
void DrawWarningMark(QPainter& painter, const QRectF& box);
// The words 未见异常 (nothing amiss), dim.
void DrawNoWarning(QPainter& painter, const QRectF& box);
// The words 另有 n 条 (n more).
void DrawMoreWarnings(QPainter& painter, const QRectF& box, int more);
// The main window's bottom line for a deal with a warning: a mark and 读牌可疑 (a doubtful read).
// The main window's bottom line: 0 the deal has a warning, 1 the game window cannot be read.
void DrawWarningLine(QPainter& painter, const QRectF& box, int index);

}  // namespace ddz::art
