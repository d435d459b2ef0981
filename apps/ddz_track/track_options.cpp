/*
 * Turns the argument list into one TrackOptions by registering options with an OptionReader and
 * then reading once. The handlers hold references to the local result and fill it as the reader
 * reaches their options, so all registering comes before the read and the read before the return.
 * A handler that takes text answers with an empty string to accept it or with a message to refuse
 * it. Whatever the read returns is kept as the error for the caller to look at.
 */
#include "track_options.h"

#include <limits>

#include "option_reader/option_reader.h"

namespace ddztrack {

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to its file. The text is written apart from the registrations
// in ParseOptions, so a new or changed option has to be edited in both places, and each piece
// needs its own line break.
const char* const kUsage =
    "usage: ddz-track [--json [--insight]] [--journal FILE] DIR\n"
    "       ddz-track --live [--json [--insight]] [--journal FILE] [--verbose] [--deals N]\n"
    "                 [--seconds S] [--record DIR [--record-cap MB]]\n"
    "       ddz-track [--json] --journal FILE [FILE...]\n"
    "       ddz-track --help | --version\n"
    "\n"
    "Follows the deals shown in DIR, a folder of pictures of the game client's client area named\n"
    "<milliseconds>.png (the latest at or before a moment is on screen then), with the counter's\n"
    "own timers and tracker, and reports every deal it began.\n"
    "\n"
    "  --live       follow the game client's window on this screen instead, in real\n"
    "               time, until N deals have ended, S seconds have passed, or SIGINT/SIGTERM\n"
    "  --json       print the deals as JSON instead of a readable summary\n"
    "  --insight    with --json, give every turn an \"insight\": what the deal then told of\n"
    "               each opponent's hand (known cards, bomb and rocket chances, highest\n"
    "               single, pair and triple), by seat, \"1\" right and \"2\" left; null\n"
    "               where the deal gave no figures\n"
    "  --journal FILE  with DIR or --live, also append every deal as it ends to the journal\n"
    "               FILE, one line of JSON each (the counter's journal format); without\n"
    "               them, read the journals named and print deals followed, won and lost\n"
    "               as landlord and as farmer, and bombs and rockets seen, for today, this\n"
    "               month and all time (with --json, the journals' deals instead); lines\n"
    "               that are no deal are named on standard error and passed over\n"
    "  --record DIR  with --live, also save the game window's client area into DIR as a\n"
    "               PNG each time it changes, named by the milliseconds since the first,\n"
    "               so that `ddz-track DIR` follows again what was seen; DIR is made when\n"
    "               missing and must hold no pictures yet\n"
    "  --record-cap MB  stop recording (with a warning in the log; following goes on)\n"
    "               before the pictures pass MB megabytes (default 500)\n"
    "  --verbose    with --live, also write what was found on the way (the display's\n"
    "               abilities, the game window coming and going, each deal) to standard\n"
    "               error and to the log, ddz-track.log in the counter's log folder\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "\n"
    "Exit status: 0 on success; 1 when, following live, the display was lost or the\n"
    "recording failed (the deals followed are printed all the same); 2 on bad input, or when\n"
    "following live cannot begin (no display, a folder that cannot be recorded into).\n";

TrackOptions ParseOptions(const std::vector<std::string>& args) {
  TrackOptions o;
  ddz::option_reader::OptionReader reader(
      [](const std::string& arg) { return "unknown option " + arg + " (see --help)"; });
  // Each answers as soon as it is reached.
  reader.Switch(
      "-h,--help", [&o] { o.help = true; }, /*ends=*/true);
  reader.Switch(
      "--version", [&o] { o.version = true; }, /*ends=*/true);
  reader.Switch("--json", [&o] { o.json = true; });
  reader.Switch("--insight", [&o] { o.insight = true; });
  reader.Switch("--live", [&o] { o.live = true; });
  reader.Switch("--verbose", [&o] { o.live_options.verbose = true; });
  // Not in the usage: for measuring the live reads.
  reader.Switch("--no-damage", [&o] { o.live_options.read_every_tick = true; });
  // The optional doubles as the mark that the option was given: with `--journal a --journal b` the
  // second call finds a value, keeps a and returns the message. A repeated --record simply
  // replaces the earlier folder.
  reader.Valued("--journal", "--journal takes a file", [&o](const std::string& file) {
    if (o.journal) return "--journal once only (see --help)";
    o.journal = file;
    return "";
  });
  reader.Valued("--record", "--record takes a folder", [&o](const std::string& dir) {
    o.record = dir;
    return "";
  });
  // Numbers above nought, a missing one said as a wrong one.
  const auto positive = [&reader](const char* name, auto& field, auto least, const char* wrong) {
    // The type of `least` chooses the upper limit: 1 gives the largest int, and a double gives the
    // largest double.
    reader.Number(name, wrong, wrong, field, least, std::numeric_limits<decltype(least)>::max());
  };
  positive("--record-cap", o.record_cap_mb, 1, "--record-cap takes a number of megabytes");
  positive("--deals", o.live_options.deals, 1, "--deals takes a number of at least 1");
  // The smallest double above zero turns a lower limit of "at least" into "more than zero": 0.5
  // passes, 0 does not.
  positive("--seconds", o.live_options.seconds, std::numeric_limits<double>::denorm_min(),
           "--seconds takes a positive number");
  // An empty dir marks that no word has been taken yet. Words a, b and c give dir a and more {b,
  // c}, in the order given.
  reader.Words([&o](const std::string& word) {
    if (o.dir.empty()) {
      o.dir = word;
    } else {
      o.more.push_back(word);
    }
    return "";
  });
  o.error = reader.Read(args);
  return o;
}

}  // namespace ddztrack
