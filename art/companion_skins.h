// The skins of the history and replay windows: the title strip with the window's name and its
// close mark, the boxes the played cards show in, and the words and frames around the buttons,
// with the places of the images drawn over them left plain.
#pragma once

#include <QPainter>

#include "art/canvas.h"

namespace ddz::art {

// The whole 460 x 83 history window skin; the painter's device has been filled with the window's
// blue.
void DrawHistorySkin(QPainter& painter, const Grid& grid);

// The whole 460 x 83 replay window skin, likewise.
void DrawReplaySkin(QPainter& painter, const Grid& grid);

// The insight window's background: the title strip, the two opponents' columns with the names
// of their rows, and the box of the deal's warnings.
void DrawInsightSkin(QPainter& painter, const Grid& grid);

// The record window's background: the title strip, the statistics table with the names of its
// rows and columns, and the box of the last deals.
void DrawRecordSkin(QPainter& painter, const Grid& grid);

// The count strip's background: the title strip, the two opponents' ends with their names, and
// the panel of the ranks' columns.
void DrawStripSkin(QPainter& painter, const Grid& grid);

}  // namespace ddz::art
