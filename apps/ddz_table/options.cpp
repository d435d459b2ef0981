#include "options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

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

std::string Format(const char* pattern, const char* insert) {
  std::string text = pattern;
  text.replace(text.find("%s"), 2, insert);
  return text;
}

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string VersionText() {
  return std::string("ddz-table ") + DDZ_VERSION + "\n";
}

std::string Usage(bool with_frames) {
  return Format(kUsageLine, with_frames ? " [--frames DIR]" : "") + ddzsim::kWindowCaption +
         Format(kUsageFromCaption, with_frames ? "; 1 with --frames" : "") +
         (with_frames ? kFramesHelp : "") + kUsageRest;
}

Options ParseOptions(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg == "--version") {
      o.version = true;
      continue;
    }
    const bool takes_value = arg == "--seed" || arg == "--deals" || arg == "--speed" ||
                             arg == "--frames" || arg == "--truth" || arg == "--hold-after-turns" ||
                             arg == "--draw-ms" || arg == "--misread";
    if (!takes_value) {
      o.error = "unknown argument " + arg + " (see --help)";
      return o;
    }
    if (i + 1 >= argc) {
      o.error = arg + " needs a value";
      return o;
    }
    const std::string value = argv[++i];
    if (arg == "--seed") {
      if (!ParseNumber(value, o.seed)) o.error = "--seed takes a whole number";
    } else if (arg == "--deals") {
      int n = 0;
      if (!ParseNumber(value, n) || n < 1) o.error = "--deals takes a number of at least 1";
      o.deals = n;
    } else if (arg == "--speed") {
      char* end = nullptr;
      o.speed = std::strtod(value.c_str(), &end);
      if (end == value.c_str() || *end != '\0' || !std::isfinite(o.speed) || o.speed < 0.01 ||
          o.speed > 1000) {
        o.error = "--speed takes a factor between 0.01 and 1000";
      }
    } else if (arg == "--hold-after-turns") {
      int n = 0;
      if (!ParseNumber(value, n) || n < 1)
        o.error = "--hold-after-turns takes a number of at least 1";
      o.hold_after_turns = n;
    } else if (arg == "--draw-ms") {
      if (!ParseNumber(value, o.draw_ms) || o.draw_ms < 0 || o.draw_ms > 1000) {
        o.error = "--draw-ms takes milliseconds from 0 to 1000";
      }
    } else if (arg == "--misread") {
      int n = 0;
      if (!ParseNumber(value, n) || n < 1) o.error = "--misread takes a turn of at least 1";
      o.misread_turn = n;
    } else if (arg == "--frames") {
      o.frames_dir = value;
    } else {
      o.truth_file = value;
    }
    if (!o.error.empty()) return o;
  }
  if (!o.frames_dir.empty() && !o.deals) o.deals = 1;
  return o;
}

}  // namespace ddztable
