#include "options.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "recognition/client_layout.h"

namespace ddzcounter {
namespace {

// The --help text, around the game's caption and the platform's notes.
const char* const kUsageToCaption =
    "usage: ddz-counter [--verbose] [--no-journal] [--record DIR [--record-cap MB]]\n"
    "                   [--help | --version]\n"
    "\n"
    "A card counter for Dou Di Zhu. It finds the game client's window captioned \"";
const char* const kUsageToDesktop = "\"\non ";
const char* const kUsageFromDesktop =
    ", follows every deal on it and shows the cards not seen yet, a light per\n"
    "rank, the opponents' card counts and the four known cards in its own small window.\n"
    "Drag the window by its body; the buttons at its foot restart counting and open the play\n"
    "history and replay windows. One counter runs per session: a second start brings the first\n"
    "one's windows to the front.\n"
    "\n"
    "Window positions are kept in DDZsetup.qrt beside the program when it runs from a writable\n"
    "folder of its own (such as the build folder), else in ";
const char* const kUsageToJournal =
    ".\n"
    "\n"
    "Every deal followed is kept, as it ends, as one line in the journal of its month:\n"
    "YYYY-MM.jsonl in ";
const char* const kUsageToWrong =
    ".\n"
    "\n"
    "What went wrong (a lost display, a screen that cannot be read, settings that cannot be\n"
    "written) is written to ";
const char* const kUsageFromLog =
    ", and to standard error when that is a terminal.\n"
    "\n"
    "  --verbose    also write what was found: the display's abilities, the game window coming\n"
    "               and going, each deal's start and end (to standard error as well)\n"
    "  --no-journal keep no journal of the deals followed\n"
    "  --record DIR also save the game window's client area into DIR as a PNG each time it\n"
    "               changes, named by the milliseconds since the first, so that\n"
    "               `ddz-track DIR` follows again what the counter saw; DIR is made when\n"
    "               missing and must hold no pictures yet\n"
    "  --record-cap MB  stop recording (with a warning in the log; counting goes on) before\n"
    "               the pictures pass MB megabytes (default 500)\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "Exit status: 0 when closed normally (also by SIGINT, SIGTERM or SIGHUP), 1 when the\n"
    "display cannot be used or is lost (the places and the deal are kept all the same),\n"
    "2 on a bad argument.\n";

}  // namespace

std::string Usage(const PlatformNotes& notes) {
  return kUsageToCaption + std::string(ddz::kClient153.caption) + kUsageToDesktop +
         std::string(notes.desktop) + kUsageFromDesktop + std::string(notes.settings) +
         kUsageToJournal + std::string(notes.journal) + kUsageToWrong + std::string(notes.log) +
         kUsageFromLog;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  bool cap_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--no-journal") {
      options.no_journal = true;
    } else if (arg == "--record") {
      if (i + 1 >= argc) {
        options.error = "--record takes a folder (see --help)";
        break;
      }
      options.record = argv[++i];
    } else if (arg == "--record-cap") {
      const std::string_view mb = i + 1 < argc ? argv[++i] : "";
      int value = 0;
      const auto [end, ec] = std::from_chars(mb.data(), mb.data() + mb.size(), value);
      if (ec != std::errc() || end != mb.data() + mb.size() || value <= 0) {
        options.error = "--record-cap takes a number of megabytes (see --help)";
      }
      options.record_cap_mb = value;
      cap_given = true;
    } else {
      options.error = "unknown argument: " + std::string(arg) + " (see --help)";
    }
  }
  if (cap_given && !options.record && options.error.empty()) {
    options.error = "--record-cap goes with --record (see --help)";
  }
  return options;
}

}  // namespace ddzcounter
