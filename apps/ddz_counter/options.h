// ddz-counter's command line: it takes no settings, only the two questions every program answers.
#pragma once

#include <string>

namespace ddzcounter {

struct Options {
  bool help = false;
  bool version = false;
  std::string error;  // set when an argument is not understood
};

Options ParseOptions(int argc, char** argv);

// The --help text.
std::string Usage();

}  // namespace ddzcounter
