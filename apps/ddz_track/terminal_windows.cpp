/*
 * Answers on Windows what the program asks of its terminal: a helper supplies UTF-8 arguments, and
 * the C runtime says whether the descriptor behind stderr is a character device.
 */
#include <io.h>

#include <cstdio>

#include "terminal.h"
#include "windows_start/command_line.h"

namespace ddztrack {

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> args = ddz::windows_start::Utf8Arguments(argc, argv);
  // Erasing from an empty vector is undefined, hence the check.
  if (!args.empty()) args.erase(args.begin());  // the program's name
  return args;
}

bool ErrorsGoToTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

}  // namespace ddztrack
