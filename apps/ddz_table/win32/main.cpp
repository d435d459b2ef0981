// ddz-table.exe: the stand-in for the game client as a native Windows program, for demos and for
// testing the counter's Windows build. The same show and options as the Linux build, less the
// pictures written to a folder.
#include <windows.h>
// shellapi.h needs what windows.h declares first.
#include <shellapi.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "options.h"
#include "table_show.h"
#include "truth_file.h"
#include "win32/table_window.h"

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

// The program's name and arguments in UTF-8, read from the wide command line: `argv` is in the
// ANSI code page, which cannot hold every file name --truth may be given.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  struct FreeLocal {
    void operator()(wchar_t** p) const { LocalFree(p); }
  };
  int count = 0;
  const std::unique_ptr<wchar_t*, FreeLocal> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) {
    const wchar_t* arg = wide.get()[i];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, arg, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, arg, -1, text.data(), bytes, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    args.push_back(std::move(text));
  }
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  // In UTF-8 from the wide command line, so that --truth takes any file name.
  const std::vector<std::string> args = Utf8Arguments(argc, argv);
  std::vector<const char*> utf8_argv;
  for (const std::string& arg : args) utf8_argv.push_back(arg.c_str());
  const ddztable::Options options =
      ddztable::ParseOptions(static_cast<int>(utf8_argv.size()), utf8_argv.data());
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
