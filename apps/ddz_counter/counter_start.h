// The counter's start as every build has it, around the window system's own steps: the answers
// to the command line, and the program's windows given their hosts and its timers a clock.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/tracker.h"
#include "options.h"
#include "platform/recording/recording_platform.h"
#include "scene/window_host.h"
#include "shell/companions.h"
#include "shell/counter_app.h"

namespace ddzcounter {

inline constexpr const char* kProgram = "ddz-counter";

// Says why the program cannot go on, and gives the exit status to end with.
int Fail(const std::string& message, int status);

// Prints the help or the version, or says what is wrong with the command line: the exit status
// when the program should end here; nothing when it should run.
std::optional<int> AnswerCommandLine(const Options& options, const PlatformNotes& notes);

// Where the program's warnings (and with --verbose its informational lines) go from now on: the
// log file in the user's state folder, and standard error where someone reads it.
void StartDiagnostics(const Options& options);

// Every deal is kept in the journal in the user's data folder (unless --no-journal), and with
// --verbose each deal's start and end is written down as well. The record window's book starts
// reading the journal, and takes every deal kept from now on.
ddz::journal::DealJournal& StartJournal(ddz::CounterApp& app, ddz::Companions& companions,
                                        const Options& options);

// With --record DIR, `backend` wrapped into `recording`, which saves each change of the game
// window's client area in DIR; else `backend` itself. Null, after saying why, when DIR already
// holds pictures (the exit status is then 2).
ddz::platform::Platform* RecordIfAsked(
    const Options& options, ddz::platform::Platform& backend,
    std::unique_ptr<ddz::platform::RecordingPlatform>& recording);

// Every window of the program, the main window first, then the companions in their order, then
// the count strip.
inline constexpr std::size_t kWindowCount = 1 + ddz::Companions::kWindowCount + 1;
inline std::array<ddz::scene::SceneWindow*, kWindowCount> ProgramWindows(
    ddz::CounterApp& app, ddz::Companions& companions) {
  std::array<ddz::scene::SceneWindow*, kWindowCount> windows{&app.main_window()};
  const auto others = companions.Windows();
  std::copy(others.begin(), others.end(), windows.begin() + 1);
  windows.back() = &companions.strip();
  return windows;
}

// A toolkit window for each of ProgramWindows, made in its order by `make(window, is_main)`. The
// array ends them in the reverse order, the main window's last.
template <typename Host, typename Make>
std::array<std::unique_ptr<Host>, kWindowCount> MakeHosts(ddz::CounterApp& app,
                                                          ddz::Companions& companions, Make make) {
  std::array<std::unique_ptr<Host>, kWindowCount> hosts;
  const auto windows = ProgramWindows(app, companions);
  for (std::size_t i = 0; i < kWindowCount; ++i) hosts[i] = make(*windows[i], i == 0);
  return hosts;
}

// Each window's logic gets its toolkit window (`hosts` in the order of ProgramWindows), and
// every timer the clock that fires it (the program's, then the companions'). The program can load
// after.
template <typename Host, typename Clock>
void AttachWindows(ddz::CounterApp& app, ddz::Companions& companions,
                   const std::array<std::unique_ptr<Host>, kWindowCount>& hosts, Clock& clock) {
  app.main_window().AttachHost(*hosts[0]);
  std::array<ddz::scene::WindowHost*, ddz::Companions::kWindowCount> others{};
  for (std::size_t i = 0; i < others.size(); ++i) others[i] = hosts[i + 1].get();
  companions.AttachHosts(others);
  companions.AttachStripHost(*hosts.back());
  app.AddTimersTo(clock);
  companions.AddTimersTo(clock);
}

}  // namespace ddzcounter
