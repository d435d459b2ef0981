// What the program gets from the terminal that started it: its arguments, and whether someone
// watches its error output there (a progress bar is worth drawing) rather than a file or a pipe.
#pragma once

#include <string>
#include <vector>

namespace ddztrack {

// The arguments after the program's name, in UTF-8. On Windows they are read from the wide
// command line: `argv` there is in the ANSI code page, which cannot hold every folder's name.
std::vector<std::string> Arguments(int argc, char** argv);

bool ErrorsGoToTerminal();

}  // namespace ddztrack
