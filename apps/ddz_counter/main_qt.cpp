// ddz-counter on Linux: the card counter a player runs beside the game client's window, its
// windows shown by the Qt host on X11.
#include <QtGui/qguiapplication_platform.h>

#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <filesystem>

#include "counter_start.h"
#include "diagnostics/diagnostics.h"
#include "platform/x11/x11_backend.h"
#include "settings/settings_file.h"
#include "ui/qt/display_loss.h"
#include "ui/qt/qt_clock.h"
#include "ui/qt/scene_widget.h"
#include "ui/qt/screen_watch.h"
#include "ui/qt/single_instance.h"
#include "ui/qt/stop_signals.h"
#include "ui/qt/x11_session.h"

namespace {

constexpr ddzcounter::PlatformNotes kNotes = {
    "this X display",
    "$XDG_CONFIG_HOME/ddz-counter/ (else\n"
    "~/.config/ddz-counter/), as always for a program installed in a bin folder",
    "$XDG_DATA_HOME/ddz-counter/journal/\n(else ~/.local/share/ddz-counter/journal/)",
    "ddz-counter.log in $XDG_STATE_HOME/ddz-counter/\n(else ~/.local/state/ddz-counter/)",
    "each user and X display (:0, :0.0 and\nunix:0 are one display)"};

// Whether the toolkit's own connection to the X server has broken.
bool QtConnectionBroken() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr || ddz::platform::XcbConnectionBroken(x11->connection());
}

// What a stop signal is said to have been, in the log.
std::string StopText(int signal) {
  switch (signal) {
    case SIGHUP:
      return "the terminal the counter was started from hung up (SIGHUP)";
    case SIGINT:
      return "interrupted (SIGINT)";
    default:
      return "asked to stop (SIGTERM)";
  }
}

}  // namespace

int main(int argc, char** argv) {
  using ddzcounter::kProgram;
  const ddzcounter::Options options = ddzcounter::ParseOptions(argc, argv);
  if (const std::optional<int> status = ddzcounter::AnswerCommandLine(options, kNotes)) {
    return *status;
  }
  ddzcounter::StartDiagnostics(options);

  // Before Qt, which aborts without a display instead of saying so.
  if (const std::optional<std::string> missing = ddz::ui::MissingX11Display()) {
    ddz::diagnostics::Fatal(*missing, kProgram);
    return 1;
  }
  ddz::ui::ChooseX11Platform();
  std::string error;
  std::unique_ptr<ddz::platform::X11Backend> backend =
      ddz::platform::X11Backend::Connect("", error);
  if (!backend) {
    ddz::diagnostics::Fatal(error, kProgram);
    return 1;
  }
  std::unique_ptr<ddz::platform::RecordingPlatform> recording;
  ddz::platform::Platform* platform = ddzcounter::RecordIfAsked(options, *backend, recording);
  if (platform == nullptr) return 2;

  // The windows repaint a few small pictures at a time (the star, a line of the banner, a
  // card's light). Through shared memory the toolkit waits for the X server to finish each
  // repaint before it paints over the same place again, a round trip to the server and a
  // hand-over between threads for some hundred bytes; sent plainly they cost less.
  qputenv("QT_XCB_NO_MITSHM", "1");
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
  ddz::PreferencesFile preferences(settings.path().parent_path() / ddz::kPreferencesFileName);

  ddz::Companions companions(settings, preferences);
  ddz::CounterApp app(*platform, settings, companions, [] { QApplication::quit(); });
  ddzcounter::StartJournal(app, companions, options);
  ddz::ui::QtClock clock;
  ddz::ui::SceneWidget main_window(app.main_window(), clock, ddz::ui::TaskBarEntry::kOwn);
  // The history, replay, insight and record windows have toolkit windows for the whole run,
  // hidden while closed.
  ddz::ui::SceneWidget history_window(companions.history(), clock, ddz::ui::TaskBarEntry::kNone);
  ddz::ui::SceneWidget replay_window(companions.replay(), clock, ddz::ui::TaskBarEntry::kNone);
  ddz::ui::SceneWidget insight_window(companions.insight(), clock, ddz::ui::TaskBarEntry::kNone);
  ddz::ui::SceneWidget record_window(companions.record(), clock, ddz::ui::TaskBarEntry::kNone);
  ddzcounter::AttachWindows(app, companions, main_window, history_window, replay_window,
                            insight_window, record_window, clock);
  // The count strip's toolkit window, likewise for the whole run.
  ddz::ui::SceneWidget strip_window(companions.strip(), clock, ddz::ui::TaskBarEntry::kNone);
  companions.AttachStripHost(strip_window);
  // The tracker's timers rest while the game's table stands still; whatever the display sends
  // the backend may end the rest. Outside a rest the backend takes what the display sent when a
  // tick next asks it anything, so the display's events (the DAMAGE of every drawing, the
  // counter's own included) do not wake the program then.
  QSocketNotifier display_events(backend->EventFd(), QSocketNotifier::Read);
  display_events.setEnabled(false);
  // The display lost: what it showed is kept, and the program ends with status 1 (Qt ends it so
  // when its own connection broke).
  ddz::ui::DisplayLoss display_loss(QtConnectionBroken, [&] {
    ddz::diagnostics::Warn(
        "the X display was lost (the connection to the X server broke): the windows' places and "
        "the deal being followed are kept, and the counter ends");
    app.CloseForLostDisplay();
    QCoreApplication::exit(1);
  });
  QObject::connect(&display_events, &QSocketNotifier::activated, [&] {
    backend->TakeEvents();  // read, or the socket stays readable
    // A broken stream reads as readable for ever: nothing more will come from it.
    if (!backend->Connected()) {
      display_events.setEnabled(false);
      display_loss.Lost();
    }
    clock.Sync();
  });
  ddz::CounterCore& core = app.core();
  clock.SetRest(
      core.TrackerTimers(), [&core] { return core.TrackerRestableTicks(); },
      [&core](int ticks) { core.tracker.CountRestedTicks(ticks); });
  // A rest begins just after the tracker took every event in asking whether it may rest.
  clock.SetRestListener(
      [&](bool resting) { display_events.setEnabled(resting && backend->Connected()); });
  // Before anything is shown or written: a stop signal from then on closes the program its own
  // way, once the event loop runs.
  ddz::ui::StopSignals stop_signals([&](int signal) {
    const std::string why = StopText(signal);
    if (signal == SIGHUP) {
      ddz::diagnostics::Warn(why + ": the counter closes, keeping its places and the deal");
    } else {
      ddz::diagnostics::Info(why + ": the counter closes");
    }
    app.CloseProgram();
    clock.Sync();
  });
  app.Load();
  clock.Sync();
  // A monitor unplugged or a panel moved: windows left off every screen come back onto one.
  ddz::ui::ScreenWatch screens([&] {
    app.FitToMonitors();
    clock.Sync();
  });

  instance.SetRaiseHandler([&] { app.BringToFront(); });
  return QApplication::exec();
}
