// ddz-counter: the card counter a player runs beside the game client's window.
#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <filesystem>
#include <iostream>

#include "options.h"
#include "platform/x11/x11_backend.h"
#include "settings/settings_file.h"
#include "shell/companions.h"
#include "shell/counter_app.h"
#include "ui/qt/qt_clock.h"
#include "ui/qt/scene_widget.h"
#include "ui/qt/single_instance.h"
#include "ui/qt/stop_signals.h"

namespace {

constexpr const char* kProgram = "ddz-counter";

int Fail(const std::string& message, int status) {
  std::cerr << kProgram << ": " << message << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const ddzcounter::Options options = ddzcounter::ParseOptions(argc, argv);
  if (!options.error.empty()) return Fail(options.error, 2);
  if (options.help) {
    std::cout << ddzcounter::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << kProgram << " " << DDZ_VERSION << "\n";
    return 0;
  }

  // Before Qt, which aborts without a display instead of saying so.
  std::string error;
  std::unique_ptr<ddz::platform::X11Backend> backend =
      ddz::platform::X11Backend::Connect("", error);
  if (!backend) return Fail(error, 1);

  QApplication qt_app(argc, argv);
  QApplication::setApplicationName(kProgram);
  QApplication::setApplicationVersion(DDZ_VERSION);
  // Closing the main window ends the program through its own close steps, not Qt's.
  QApplication::setQuitOnLastWindowClosed(false);

  ddz::ui::SingleInstance instance;
  if (!instance.Claim(kProgram)) return 0;

  const std::filesystem::path exe_dir =
      QFileInfo(QApplication::applicationFilePath()).absolutePath().toStdString();
  ddz::SettingsFile settings(ddz::SettingsPath(exe_dir, kProgram));

  ddz::Companions companions(settings);
  ddz::CounterApp app(*backend, settings, companions, [] { QApplication::quit(); });
  ddz::ui::QtClock clock;
  ddz::ui::SceneWidget main_window(app.main_window(), clock, ddz::ui::TaskBarEntry::kOwn);
  // The history and replay windows have toolkit windows for the whole run, hidden while closed.
  ddz::ui::SceneWidget history_window(companions.history(), clock, ddz::ui::TaskBarEntry::kNone);
  ddz::ui::SceneWidget replay_window(companions.replay(), clock, ddz::ui::TaskBarEntry::kNone);
  app.main_window().AttachHost(main_window);
  companions.AttachHosts(history_window, replay_window);
  app.AddTimersTo(clock);
  companions.AddTimersTo(clock);
  // The tracker's timers rest while the game's table stands still; whatever the display sends
  // the backend may end the rest.
  ddz::CounterCore& core = app.core();
  clock.SetRest(
      core.TrackerTimers(), [&core] { return core.TrackerRestableTicks(); },
      [&core](int ticks) { core.tracker.CountRestedTicks(ticks); });
  QSocketNotifier display_events(backend->EventFd(), QSocketNotifier::Read);
  QObject::connect(&display_events, &QSocketNotifier::activated, [&] {
    backend->TakeEvents();  // read, or the socket stays readable
    // A broken stream reads as readable for ever: nothing more will come from it.
    if (!backend->Connected()) display_events.setEnabled(false);
    clock.Sync();
  });
  // Before anything is shown or written: a stop signal from then on closes the program its own
  // way, once the event loop runs.
  ddz::ui::StopSignals stop_signals([&](int) {
    app.CloseProgram();
    clock.Sync();
  });
  app.Load();
  clock.Sync();

  instance.SetRaiseHandler([&] { app.BringToFront(); });
  return QApplication::exec();
}
