// ddz_record_shot_check SHOT.png JOURNAL_FOLDER SCALE: whether a screenshot of the record window
// (as ddz-grab --window VexoRecord saves it) shows, cell by cell, the statistics and the rows the
// journal folder gives, drawn at SCALE. For the Windows counter under Wine, whose pictures come
// from the same catalogue. Exit status 0 when every figure's cell matches, 1 with the cells that
// do not, 2 on bad arguments.
#include <QGuiApplication>
#include <QImage>
#include <iostream>

#include "expected_record.h"
#include "screen_cells.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: ddz_record_shot_check SHOT.png JOURNAL_FOLDER SCALE\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The cells' scale, as the desktop tests read it.
  qputenv("QT_SCALE_FACTOR", argv[3]);
  const QImage shot(QString::fromLocal8Bit(argv[1]));
  if (shot.isNull()) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  const ddz::journal::RecordBook book =
      ddz::journal::RecordBook::Load(argv[2], [](const ddz::journal::SkippedLine& skipped) {
        std::cerr << skipped.file << ":" << skipped.line << ": " << skipped.reason << "\n";
      });
  std::cout << book.deals().size() << " deals in the journal\n";
  const auto wrong =
      ddz::testing::Mismatches(shot.convertToFormat(QImage::Format_RGB32),
                               ddz::testing::RecordShowing(book), ddz::testing::RecordFigureCell);
  if (!wrong.empty()) {
    std::cout << "cells not as the journal says: " << ddz::testing::Joined(wrong) << "\n";
    return 1;
  }
  return 0;
}
