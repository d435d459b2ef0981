// ddz-table.exe: the stand-in for the game client as a native Windows program, for demos and for
// testing the counter's Windows build. The same show and options as the Linux build, less the
// pictures written to a folder.
#include <windows.h>

#include <iostream>
#include <string>

#include "options.h"
#include "table_show.h"
#include "truth_file.h"
#include "win32/table_window.h"
#include "windows_start/command_line.h"
#include "windows_start/parent_console.h"

namespace {

DWORD g_main_thread = 0;

// Ctrl+C, Ctrl+Break and the console closing end the show as closing its window does.
BOOL WINAPI OnConsoleStop(DWORD) {
  PostThreadMessageW(g_main_thread, WM_QUIT, 0, 0);
  return TRUE;
}

int Fail(const std::string& message) {
  std::cerr << "ddz-table: " << message << "\n";
  return 2;
}

// A game client of this kind is not DPI aware: on a scaled display the system stretches it, and
// its client area keeps the size it draws. Looked up at run time: older systems have no such call.
void DeclareNotDpiAware() {
  using SetContextFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  using Generic = void (*)();
  const auto set_context = reinterpret_cast<SetContextFn>(reinterpret_cast<Generic>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
  if (set_context != nullptr) set_context(DPI_AWARENESS_CONTEXT_UNAWARE);
}

}  // namespace

int main(int argc, char** argv) {
  // A Windows program: the console it was started from, if any, hears from it.
  ddz::windows_start::UseParentConsole();
  // In UTF-8 from the wide command line, so that --truth takes any file name.
  ddz::windows_start::Utf8Argv args(argc, argv);
  const ddztable::Options options = ddztable::ParseOptions(args.argc(), args.argv());
  if (options.version) {
    std::cout << ddztable::VersionText();
    return 0;
  }
  if (options.help) {
    std::cout << ddztable::Usage(/*with_frames=*/false);
    return 0;
  }
  if (!options.error.empty()) return Fail(options.error);
  if (!options.frames_dir.empty()) return Fail("--frames is not available in this build");

  DeclareNotDpiAware();
  g_main_thread = GetCurrentThreadId();
  SetConsoleCtrlHandler(OnConsoleStop, TRUE);

  ddztable::TableShow show(options.seed, options.deals, options.draw_ms);
  if (options.hold_after_turns) show.HoldAfterTurns(*options.hold_after_turns);
  if (options.misread_turn) {
    std::cerr << "ddz-table: " << show.MisreadFirstDeal(*options.misread_turn) << "\n";
  }
  std::string error;
  // The truth is rewritten as each deal begins, so it is there however the show ends.
  const auto write_truth = [&] {
    if (!options.truth_file.empty()) ddztable::WriteTruth(show, options.truth_file, &error);
  };
  ddztable::win32::TableWindow window(show, options.speed, write_truth);
  if (!window.created()) return Fail("the window cannot be made");
  const int status = window.Run();
  write_truth();
  if (!error.empty()) return Fail(error);
  return status;
}
