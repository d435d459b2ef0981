#include <io.h>

#include <cstdio>

#include "terminal.h"

namespace ddztrack {

bool ErrorsGoToTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

}  // namespace ddztrack
