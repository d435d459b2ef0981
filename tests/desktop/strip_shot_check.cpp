// ddz_strip_shot_check SHOT.png SEED TURNS SCALE: whether a screenshot of the count strip (as
// ddz-grab --window VexoStrip saves it) shows, cell by cell, each rank's cards still out and the
// opponents' counts that the stand-in's deal SEED gives after TURNS turns, drawn at SCALE. For the
// Windows counter under Wine, whose pictures come from the same catalogue. Exit status 0 when
// every cell matches, 1 with the cells that do not, 2 on bad arguments.
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <iostream>

#include "expected_board.h"
#include "expected_strip.h"
#include "screen_cells.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: ddz_strip_shot_check SHOT.png SEED TURNS SCALE\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The cells' scale, as the desktop tests read it.
  qputenv("QT_SCALE_FACTOR", argv[4]);
  const QImage shot(QString::fromLocal8Bit(argv[1]));
  if (shot.isNull()) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  const ddz::testing::ExpectedBoard board =
      ddz::testing::ExpectedAfterTurns(std::atoi(argv[2]), std::atoi(argv[3]));
  const auto wrong =
      ddz::testing::Mismatches(shot.convertToFormat(QImage::Format_RGB32),
                               ddz::testing::StripShowing(board), ddz::testing::StripDealCell);
  if (!wrong.empty()) {
    std::cout << "cells not as the deal says: " << ddz::testing::Joined(wrong) << "\n";
    return 1;
  }
  return 0;
}
