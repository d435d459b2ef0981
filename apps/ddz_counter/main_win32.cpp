// ddz-counter on Windows: the card counter a player runs beside the game client's window, its
// windows shown by the native Win32 host and painted from the art pack in its resources.
#include <windows.h>

#include <filesystem>
#include <memory>

#include "board/main_scene.h"
#include "counter_start.h"
#include "platform/live/live_platform.h"
#include "settings/settings_file.h"
#include "ui/raster/pack_pictures.h"
#include "ui/win32/app_icon.h"
#include "ui/win32/embedded_art.h"
#include "ui/win32/scene_host.h"
#include "ui/win32/single_instance.h"
#include "ui/win32/stop_requests.h"
#include "ui/win32/win32_clock.h"
#include "windows/resource_ids.h"
#include "windows_start/command_line.h"
#include "windows_start/parent_console.h"

namespace {

constexpr ddzcounter::PlatformNotes kNotes = {"this desktop",
                                              "%APPDATA%\\ddz-counter\\ (as for a\n"
                                              "program installed under Program Files)",
                                              "%APPDATA%\\ddz-counter\\journal\\",
                                              "ddz-counter.log in\n%LOCALAPPDATA%\\ddz-counter\\",
                                              "each user's session"};

std::filesystem::path ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::filesystem::path(path).parent_path();
}

// The application icon at the window's dpi, for the task bar and Alt+Tab.
class WindowIcon {
 public:
  WindowIcon(ddz::raster::PictureSource& pictures, const ddz::ui::Win32SceneHost& host) {
    if (const ddz::raster::Bitmap* picture =
            pictures.Picture({ddz::scene::Art::kAppIcon, 0}, host.Dpi())) {
      icon_ = ddz::ui::IconFromPicture(*picture);
    }
    if (icon_ == nullptr) return;
    SendMessageW(host.handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(host.handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  }
  ~WindowIcon() {
    if (icon_ != nullptr) DestroyIcon(icon_);
  }
  WindowIcon(const WindowIcon&) = delete;
  WindowIcon& operator=(const WindowIcon&) = delete;

 private:
  HICON icon_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  using ddzcounter::kProgram;
  // A Windows program: no console of its own, the one it was started from (if any) for its
  // messages, Ctrl+C and close.
  ddz::windows_start::UseParentConsole();
  // In UTF-8 from the wide command line, so that --record takes any folder's name.
  ddz::windows_start::Utf8Argv args(argc, argv);
  const ddzcounter::Options options = ddzcounter::ParseOptions(args.argc(), args.argv());
  if (const std::optional<int> status = ddzcounter::AnswerCommandLine(options, kNotes)) {
    return *status;
  }

  std::string error;
  std::unique_ptr<ddz::platform::LivePlatform> live = ddz::platform::ConnectLivePlatform({}, error);
  if (!live) return ddzcounter::Fail(error, 1);
  std::unique_ptr<ddz::platform::RecordingPlatform> recording;
  ddz::platform::Platform* platform =
      ddzcounter::RecordIfAsked(options, live->platform(), recording);
  if (platform == nullptr) return 2;
  const std::optional<ddz::raster::ArtPack> pack =
      ddz::ui::EmbeddedArtPack(DDZ_RESOURCE_ART_PACK, error);
  if (!pack) return ddzcounter::Fail(error, 1);

  ddz::ui::Win32SingleInstance instance;
  if (!instance.Claim(kProgram, ddz::layout::main_window::kCaption)) return 0;
  ddzcounter::StartDiagnostics(options);

  ddz::SettingsFile settings(ddz::SettingsPath(ExecutableFolder(), kProgram));
  ddz::PreferencesFile preferences(settings.path().parent_path() / ddz::kPreferencesFileName);
  ddz::Companions companions(settings, preferences);
  ddz::CounterApp app(*platform, settings, companions, [] { PostQuitMessage(0); });
  ddzcounter::StartJournal(app, companions, options);
  ddz::ui::Win32Clock clock;
  ddz::raster::PackPictures pictures(*pack);
  const auto sync = [&clock] { clock.Sync(); };
  using ddz::ui::TaskBarEntry;
  ddz::ui::Win32SceneHost main_window(app.main_window(), pictures, sync, TaskBarEntry::kOwn);
  // The history, replay, insight and record windows have native windows for the whole run,
  // hidden while closed.
  ddz::ui::Win32SceneHost history_window(companions.history(), pictures, sync, TaskBarEntry::kNone);
  ddz::ui::Win32SceneHost replay_window(companions.replay(), pictures, sync, TaskBarEntry::kNone);
  ddz::ui::Win32SceneHost insight_window(companions.insight(), pictures, sync, TaskBarEntry::kNone);
  ddz::ui::Win32SceneHost record_window(companions.record(), pictures, sync, TaskBarEntry::kNone);
  const WindowIcon icon(pictures, main_window);
  ddzcounter::AttachWindows(app, companions, main_window, history_window, replay_window,
                            insight_window, record_window, clock);
  // The count strip's native window, likewise for the whole run.
  ddz::ui::Win32SceneHost strip_window(companions.strip(), pictures, sync, TaskBarEntry::kNone);
  companions.AttachStripHost(strip_window);

  // Before anything is shown or written: a console's Ctrl+C or close from then on closes the
  // program its own way, as does the end of the session.
  ddz::ui::StopRequests* stops_ptr = nullptr;
  ddz::ui::StopRequests stops([&](DWORD) {
    app.CloseProgram();
    clock.Sync();
    if (stops_ptr != nullptr) stops_ptr->Closed();
  });
  stops_ptr = &stops;
  main_window.SetEndSessionHandler([&] { app.CloseProgram(); });
  // A monitor unplugged or a task bar moved: windows left off every monitor come back onto one.
  main_window.SetMonitorChangeHandler([&] { app.FitToMonitors(); });
  main_window.SetMessageHandler(ddz::ui::Win32SingleInstance::RaiseMessage(),
                                [&] { app.BringToFront(); });
  app.Load();
  clock.Sync();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
