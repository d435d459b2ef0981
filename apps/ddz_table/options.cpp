/*
 * Turns the command line of ddz-table into an Options value and builds the texts for --help and
 * --version. ParseOptions registers each option with a reader that writes straight into the
 * result, then reads the arguments once, and the first thing wrong comes back as text in the error
 * field rather than being printed here. Usage joins the constant pieces around the window caption,
 * so the help names the caption the simulator really uses.
 */
#include "options.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "option_reader/option_reader.h"
#include "sim/table_layout.h"

namespace ddztable {
namespace {

// The --help text, either side of the window's caption, and the lines of --frames.
const char* const kUsageLine =
    "usage: ddz-table [--seed N] [--deals N] [--speed X]%s [--truth FILE]\n"
    "                 [--hold-after-turns N] [--draw-ms N] [--misread TURN]\n"
    "                 [--help | --version]\n"
    "\n"
    "A stand-in for the game client: a window captioned \"";
// Opens with the quote that closes the caption, so it has to follow the caption directly. Its %s
// takes the note on the default of --deals.
const char* const kUsageFromCaption =
    "\" that deals and plays whole\n"
    "games of Dou Di Zhu between three computer players and draws them as the client does.\n"
    "\n"
    "  --seed N      the first deal's seed (default 1); deal k uses seed N + k - 1\n"
    "  --deals N     play N deals and exit (default: play on for ever%s)\n"
    "  --speed X     time factor: 2 plays twice as fast, 0.5 half as fast (default 1)\n";
const char* const kFramesHelp =
    "  --frames DIR  write the deals' pictures to DIR as <milliseconds>.png instead of showing a\n"
    "                window (no display needed)\n";
const char* const kUsageRest =
    "  --truth FILE  write what a correct counter must report for the deals, as JSON\n"
    "  --hold-after-turns N\n"
    "                the first deal stops after its first N turns and the table stays as it is\n"
    "                until the window is closed (for looking at a counter mid-deal)\n"
    "  --draw-ms N   paint the own hand and each play card by card, N ms per card, as a client\n"
    "                does (default 0: each row appears at once); the truth does not change\n"
    "  --misread TURN\n"
    "                in the first deal, draw the play of turn TURN (1 is the landlord's first\n"
    "                play; passes count as turns) with one card changed so that it breaks the\n"
    "                rules: no combination, or one that does not beat the play it follows. The\n"
    "                last card that can be changed so is drawn as the lowest rank that does it.\n"
    "                A pass, or a play no such change breaks, is drawn as played (said on\n"
    "                stderr). The truth keeps what was played: for testing a counter's checks\n"
    "  --help        show this text\n"
    "  --version     show the version\n";

// Puts `insert` in place of the first %s; an empty one just removes the mark. The pattern must
// hold a %s, since replace throws std::out_of_range when find gives npos. This is no printf:
// further marks would stay as they are.
std::string Format(const char* pattern, const char* insert) {
  std::string text = pattern;
  text.replace(text.find("%s"), 2, insert);
  return text;
}

}  // namespace

std::string VersionText() {
  return std::string("ddz-table ") + DDZ_VERSION + "\n";
}

std::string Usage(bool with_frames) {
  // Without frames both inserts are empty and the --frames paragraph drops out, so the option is
  // named nowhere in the text.
  return Format(kUsageLine, with_frames ? " [--frames DIR]" : "") + ddzsim::kWindowCaption +
         Format(kUsageFromCaption, with_frames ? "; 1 with --frames" : "") +
         (with_frames ? kFramesHelp : "") + kUsageRest;
}

Options ParseOptions(int argc, const char* const* argv) {
  Options o;
  ddz::option_reader::OptionReader reader(
      [](const std::string& arg) { return "unknown argument " + arg + " (see --help)"; });
  reader.Switch("-h,--help", [&o] { o.help = true; });
  reader.Switch("--version", [&o] { o.version = true; });
  // Each number from its least to its most, said wrong in the option's own words.
  const auto number = [&reader](const std::string& name, auto& field, auto low, auto high,
                                const char* wrong) {
    // `field` is taken by reference and generically, so one helper serves plain fields such as
    // speed and optional ones such as deals, which stay empty when the option is not given.
    reader.Number(name, name + " needs a value", wrong, field, low, high);
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  number("--seed", o.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(),
         "--seed takes a whole number");
  number("--deals", o.deals, 1, kMost, "--deals takes a number of at least 1");
  number("--speed", o.speed, 0.01, 1000.0, "--speed takes a factor between 0.01 and 1000");
  number("--hold-after-turns", o.hold_after_turns, 1, kMost,
         "--hold-after-turns takes a number of at least 1");
  number("--draw-ms", o.draw_ms, 0, 1000, "--draw-ms takes milliseconds from 0 to 1000");
  number("--misread", o.misread_turn, 1, kMost, "--misread takes a turn of at least 1");
  // Where to write, as given.
  for (auto [name, field] : {std::pair{"--frames", &o.frames_dir}, {"--truth", &o.truth_file}}) {
    // The lambda copies the pointer, as the loop's own variable is gone by the time the reader
    // runs it. The pointer leads into the local result, so Read has to happen in this function.
    reader.Valued(name, std::string(name) + " needs a value", [field](const std::string& path) {
      *field = path;
      return "";
    });
  }
  // Skips the program name: with argc 3 the reader gets two arguments. With argc 0 both ends are
  // argv and the list is empty.
  o.error = reader.Read({argv + (argc > 0 ? 1 : 0), argv + argc});
  // Writing pictures goes on until the show ends, and a show without a count never does, so
  // --frames alone means one deal. Decided after reading, so --deals 3 holds on either side of
  // --frames.
  if (o.error.empty() && !o.frames_dir.empty() && !o.deals) o.deals = 1;
  return o;
}

}  // namespace ddztable
