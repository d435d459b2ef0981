// The record window's pictures, and the button that opens it: the glyphs its figures are made
// of, the words of a deal's role and result, the notes under its list, its page buttons, the band
// under the row the cursor is over, and the cup on the insight window's title strip.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "art/buttons.h"
#include "art/canvas.h"

namespace ddz::art {

// The character of glyph `index`: 0..9 a digit, 10 '-', 11 ':', 12 '/'.
QChar GlyphChar(int index);
void DrawGlyph(QPainter& painter, const QRectF& box, int index);

// The words of role `index` (0 a dash, 1 地主, 2 农民) and of result `index` (0 a dash, 1 胜,
// 2 负).
QString RoleWordText(int index);
void DrawRoleWord(QPainter& painter, const QRectF& box, int index);
QString ResultWordText(int index);
void DrawResultWord(QPainter& painter, const QRectF& box, int index);

// Note `index` under the list: 0 读取中, 1 跳过, 2 行, 3 还没有记录.
QString RecordNoteText(int index);
// A win rate: 0..100 "n%", 101 a dash (no deal of that role yet).
QString WinRateText(int index);
void DrawWinRate(QPainter& painter, const QRectF& box, int index);
void DrawRecordNote(QPainter& painter, const QRectF& box, int index);

// Page button `which` (1 to newer deals, an up arrow; 2 to older ones, a down arrow) in an
// 18 x 14 `box`; greyed, it is flat and dim.
void DrawPageButton(QPainter& painter, const Grid& grid, const QRectF& box, int which,
                    ButtonLook look, bool greyed);

// The band under a row of the list that the cursor is over.
void DrawRowHover(QPainter& painter, const Grid& grid, const QRectF& box);

// The record button on the insight window's title strip: a tab hanging from the strip like the
// close mark, with a gold cup on it.
void DrawRecordMark(QPainter& painter, const Grid& grid, const QRectF& box, ButtonLook look);

}  // namespace ddz::art
