// The command line of ddz-table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ddztable {

struct Options {
  std::uint64_t seed = 1;
  std::optional<int> deals;             // on for ever when not given (one deal with --frames)
  double speed = 1.0;                   // time factor: 2 plays twice as fast
  std::string frames_dir;               // write the pictures here instead of showing a window
  std::string truth_file;               // write what a correct counter must report here
  std::optional<int> hold_after_turns;  // the first deal stops after this many turns
  int draw_ms = 0;                      // paint the own hand and plays card by card
  std::optional<int> misread_turn;      // the first deal's play of this turn (from 1) misdrawn
  bool help = false;
  bool version = false;
  std::string error;  // set when the command line cannot be used
};

Options ParseOptions(int argc, const char* const* argv);

// The --version text: "ddz-table VERSION".
std::string VersionText();
// The --help text; `with_frames` for a build that can write --frames pictures.
std::string Usage(bool with_frames = true);

}  // namespace ddztable
