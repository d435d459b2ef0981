// ddz-track's command line as given: its options and words read, before the program weighs them
// against each other (which ones go together is decided where they are used).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "live.h"

namespace ddztrack {

struct TrackOptions {
  bool help = false;  // --help or --version was reached: nothing after it was read
  bool version = false;
  bool json = false;
  bool insight = false;
  bool live = false;
  LiveOptions live_options;       // --deals, --seconds, --verbose, --no-damage
  std::string dir;                // the first word that is no option
  std::vector<std::string> more;  // the words after it: further journals to read
  std::optional<std::string> journal;
  std::optional<std::string> record;
  std::optional<int> record_cap_mb;
  std::string error;  // the first wrong argument, said
};

// Reads the arguments after the program's name.
TrackOptions ParseOptions(const std::vector<std::string>& args);

// The --help text.
extern const char* const kUsage;

}  // namespace ddztrack
