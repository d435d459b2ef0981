// The counter's start as every build has it, around the window system's own steps: the answers
// to the command line, and the program's windows given their hosts and its timers a clock.
#pragma once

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

// Each window's logic gets the toolkit window that shows it, and every timer the clock that
// fires it (the program's, then the history's, the replay's, the insight's and the record's).
// The program can load after.
template <typename Clock>
void AttachWindows(ddz::CounterApp& app, ddz::Companions& companions,
                   ddz::scene::WindowHost& main_host, ddz::scene::WindowHost& history_host,
                   ddz::scene::WindowHost& replay_host, ddz::scene::WindowHost& insight_host,
                   ddz::scene::WindowHost& record_host, Clock& clock) {
  app.main_window().AttachHost(main_host);
  companions.AttachHosts(history_host, replay_host, insight_host, record_host);
  app.AddTimersTo(clock);
  companions.AddTimersTo(clock);
}

}  // namespace ddzcounter
