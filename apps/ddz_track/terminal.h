// Whether someone watches the program's error output on a terminal (a progress bar is worth
// drawing) rather than a file or a pipe.
#pragma once

namespace ddztrack {

bool ErrorsGoToTerminal();

}  // namespace ddztrack
