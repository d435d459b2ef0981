// ddz-table: a stand-in for the game client, for demos, tests and anyone without the client.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <iostream>

#include "frames_writer.h"
#include "options.h"
#include "table_show.h"
#include "table_window.h"
#include "truth_file.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) {
  g_stop = 1;
}

int Fail(const std::string& message) {
  std::cerr << "ddz-table: " << message << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const ddztable::Options options = ddztable::ParseOptions(argc, argv);
  if (options.version) {
    std::cout << ddztable::VersionText();
    return 0;
  }
  if (options.help) {
    std::cout << ddztable::Usage();
    return 0;
  }
  if (!options.error.empty()) return Fail(options.error);

  ddztable::TableShow show(options.seed, options.deals, options.draw_ms);
  if (options.hold_after_turns) show.HoldAfterTurns(*options.hold_after_turns);
  if (options.misread_turn) {
    std::cerr << "ddz-table: " << show.MisreadFirstDeal(*options.misread_turn) << "\n";
  }
  std::string error;
  if (!options.frames_dir.empty()) {
    if (!ddztable::WriteFrames(show, options.speed, options.frames_dir, &error)) return Fail(error);
    if (!options.truth_file.empty() && !ddztable::WriteTruth(show, options.truth_file, &error)) {
      return Fail(error);
    }
    return 0;
  }

  // The table is drawn pixel for pixel, as the counter reads it: no scaling on high-DPI screens.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", "1");
  // It stands in for a game client that is an X11 program (under Wine), on a Wayland session too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  QTimer stop_watch;
  QObject::connect(&stop_watch, &QTimer::timeout, &app, [] {
    if (g_stop) QApplication::quit();
  });
  stop_watch.start(100);

  // The truth is rewritten as each deal begins, so it is there however the show ends.
  const auto write_truth = [&] {
    if (!options.truth_file.empty()) ddztable::WriteTruth(show, options.truth_file, &error);
  };
  ddztable::TableWindow window(show, options.speed, write_truth);
  window.show();
  const int status = app.exec();
  write_truth();
  return status;
}
