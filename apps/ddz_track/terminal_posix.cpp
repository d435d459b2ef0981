/*
 * Copies argv past the program's name, and asks isatty about standard error.
 */
#include <unistd.h>

#include "terminal.h"

namespace ddztrack {

std::vector<std::string> Arguments(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

bool ErrorsGoToTerminal() {
  return isatty(STDERR_FILENO) != 0;
}

}  // namespace ddztrack
