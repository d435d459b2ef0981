// ddz-counter's command line, the same for every build: the two questions every program answers,
// whether to write down what it finds on the way, and whether to record what it sees.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ddzcounter {

struct Options {
  bool help = false;
  bool version = false;
  bool verbose = false;     // informational lines in the log and on standard error
  bool no_journal = false;  // keep no journal of deals on disk
  // --record DIR: the game window's client area saved there at each change (UTF-8), within
  // --record-cap megabytes.
  std::optional<std::string> record;
  int record_cap_mb = 500;
  std::string error;  // set when an argument is not understood
};

Options ParseOptions(int argc, char** argv);

// What the --help text says that differs from one window system to another.
struct PlatformNotes {
  std::string_view desktop;   // where the game's window is looked for: "this X display"
  std::string_view settings;  // where window positions are kept when not beside the program
  std::string_view journal;   // where the journal of deals is kept
  std::string_view log;       // where the log file is kept
  std::string_view instance;  // what one counter runs for: "each user and display (...)"
};

// The --help text.
std::string Usage(const PlatformNotes& notes);

}  // namespace ddzcounter
