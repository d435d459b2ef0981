// ddz_insight_shot_check SHOT.png SEED TURNS SCALE: whether a screenshot of the insight window
// (as ddz-grab --window VexoInsight saves it) shows, cell by cell, the figures the stand-in's deal
// SEED gives after TURNS turns, drawn at SCALE. For the Windows counter under Wine, whose pictures
// come from the same catalogue. Exit status 0 when every figure's cell matches, 1 with the cells
// that do not, 2 on bad arguments.
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <iostream>
#include <string>

#include "expected_insight.h"
#include "insight/infer.h"
#include "screen_cells.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: ddz_insight_shot_check SHOT.png SEED TURNS SCALE\n";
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
  const ddz::DealModel model =
      ddz::testing::KnownAfterTurns(std::atoi(argv[2]), std::atoi(argv[3]));
  if (!ddz::Infer(ddz::SnapshotOf(model))) {
    std::cerr << "the deal gives no figures after these turns\n";
    return 2;
  }
  const auto wrong = ddz::testing::Mismatches(shot.convertToFormat(QImage::Format_RGB32),
                                              ddz::testing::InsightShowing(model),
                                              ddz::testing::InsightFigureCell);
  if (!wrong.empty()) {
    std::cout << "cells not as the deal says: " << ddz::testing::Joined(wrong) << "\n";
    return 1;
  }
  return 0;
}
