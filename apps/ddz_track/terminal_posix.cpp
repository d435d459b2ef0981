#include <unistd.h>

#include "terminal.h"

namespace ddztrack {

bool ErrorsGoToTerminal() {
  return isatty(STDERR_FILENO) != 0;
}

}  // namespace ddztrack
