/*
 * Builds the --help text and turns the argument list into an Options. Usage joins fixed pieces of
 * text with the game's caption and the platform's notes. ParseOptions gives the reader one
 * callback per option, all writing into the same Options, and then checks the rule that ties two
 * options together. Nothing is printed here: a problem is left as text in `error`, which the
 * caller must look at before the other fields.
 */
#include "options.h"

#include <limits>

#include "option_reader/option_reader.h"
#include "recognition/client_layout.h"

namespace ddzcounter {
namespace {

// The cap is stored in an int, so this is the largest it can hold.
constexpr int kMostMb = std::numeric_limits<int>::max();

// The --help text, around the game's caption and the platform's notes.
const char* const kUsageToCaption =
    "usage: ddz-counter [--verbose] [--no-journal] [--record DIR [--record-cap MB]]\n"
    "                   [--help | --version]\n"
    "\n"
    "A card counter for Dou Di Zhu. It finds the game client's window captioned \"";
// Closes the quotation mark that the piece before leaves open around the caption.
const char* const kUsageToDesktop = "\"\non ";
const char* const kUsageFromDesktop =
    ", follows every deal on it and shows the cards not seen yet, a light per\n"
    "rank, the opponents' card counts and the four known cards in its own small window.\n"
    "Drag any window by its body; hover a figure or a button for what it says.\n"
    "\n"
    "The main window's buttons: at its foot, restart counting, the play history window (the\n"
    "opponents' plays, in play order or by rank), the replay window (the deal turn by turn,\n"
    "with play, pause, step, speed and follow-the-game; its title strip says which turn of\n"
    "how many, whether the deal is the live one or a past one, and the speed) and the insight\n"
    "window (what the unseen cards tell of each opponent's hand, and the deal's warnings); on\n"
    "its title strip, the cup opens the record window (today's, this month's and all deals,\n"
    "won and lost and the win rate as landlord and as farmer, the last deals; press one to\n"
    "replay it), and the cross ends the program. The insight window's title strip has the cup\n"
    "too. When a play breaks the rules or the count, the warning line at the main window's\n"
    "foot says the deal was read doubtfully; another line says when the game window cannot be\n"
    "read, and another when a file it keeps (the journal, the log, the settings, a recording)\n"
    "cannot be written.\n"
    "\n"
    "One counter runs for ";
const char* const kUsageFromInstance =
    ": a second start brings the first\n"
    "one's windows to the front and ends.\n"
    "\n"
    "Window positions are kept in DDZsetup.qrt beside the program when it runs from a writable\n"
    "folder of its own (such as the build folder), else in ";
// Supplies the semicolon after the settings note, as the next pieces supply a full stop and a
// comma. A note therefore ends without punctuation, though it may hold line breaks of its own.
const char* const kUsageToJournal =
    ";\nbeside it, ddz-counter.conf keeps whether the insight and record windows are open, and\n"
    "where.\n"
    "\n"
    "Every deal followed is kept, as it ends, as one line in the journal of its month:\n"
    "YYYY-MM.jsonl in ";
const char* const kUsageToWrong =
    ".\n"
    "\n"
    "What went wrong (a lost display, a screen that cannot be read, settings that cannot be\n"
    "written) is written to ";
// The default of 500 repeats the initial value of Options::record_cap_mb, and the exit statuses
// repeat what the main functions return; change them together.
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

// The notes are used in the order of the text (desktop, instance, settings, journal, log), while
// PlatformNotes declares `instance` last.
std::string Usage(const PlatformNotes& notes) {
  // The caption is made a std::string because two plain character pointers cannot be added; from
  // there on each + appends to a string.
  return kUsageToCaption + std::string(ddz::kClient153.caption) + kUsageToDesktop +
         std::string(notes.desktop) + kUsageFromDesktop + std::string(notes.instance) +
         kUsageFromInstance + std::string(notes.settings) + kUsageToJournal +
         std::string(notes.journal) + kUsageToWrong + std::string(notes.log) + kUsageFromLog;
}

// The callbacks hold references to this function's locals, which works because the reader is
// itself a local and does not outlive them. A callback answers with an error text, or with an
// empty string when it accepts the value.
Options ParseOptions(int argc, char** argv) {
  Options options;
  // Needed because record_cap_mb starts at 500: its value alone cannot tell `--record-cap 500`
  // from no cap given.
  bool cap_given = false;
  ddz::option_reader::OptionReader reader(
      [](const std::string& arg) { return "unknown argument: " + arg + " (see --help)"; });
  reader.Switch("-h,--help", [&options] { options.help = true; });
  reader.Switch("--version", [&options] { options.version = true; });
  reader.Switch("--verbose", [&options] { options.verbose = true; });
  reader.Switch("--no-journal", [&options] { options.no_journal = true; });
  reader.Valued("--record", "--record takes a folder (see --help)",
                [&options](const std::string& dir) {
                  options.record = dir;
                  return "";
                });
  // Serves twice: as the option's own message and as the callback's answer to a value that is not
  // a number in range.
  const std::string cap_wrong = "--record-cap takes a number of megabytes (see --help)";
  // The return type is spelled out because the two returns differ, a std::string and a literal,
  // and could not be deduced.
  reader.Valued("--record-cap", cap_wrong,
                [&options, &cap_given, cap_wrong](const std::string& mb) -> std::string {
                  cap_given = true;
                  // The range starts at 1, so `--record-cap 0` is refused and record_cap_mb keeps
                  // its default.
                  const std::optional<int> value = ddz::option_reader::NumberOf(mb, 1, kMostMb);
                  if (!value) return cap_wrong;
                  options.record_cap_mb = *value;
                  return "";
                });
  // Skips the program's name: for `ddz-counter --record d`, argc is 3 and the elements 1 and 2 are
  // read. With argc 0 the range is empty instead of starting past its end.
  options.error = reader.Read({argv + (argc > 0 ? 1 : 0), argv + argc});
  // Checked only after all arguments are read, so the two options may come in either order. An
  // error from the reader is kept, not replaced by this one.
  if (cap_given && !options.record && options.error.empty()) {
    options.error = "--record-cap goes with --record (see --help)";
  }
  return options;
}

}  // namespace ddzcounter
