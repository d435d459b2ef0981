// Running another program from a test to its end, with what it wrote caught: on Linux and, for
// the Windows build's tests under Wine, on Windows.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ddz::testing {

// A program run to its end, or stopped at the deadline.
struct Finished {
  std::optional<int> status;  // nothing when it could not start or was killed at the deadline
  std::string out;            // its standard output
  std::string err;            // its standard error
};

// Runs `argv` with its standard input empty and its output and error caught, for at most
// `limit`; a program still running then is killed.
Finished RunToEnd(const std::vector<std::string>& argv,
                  std::chrono::milliseconds limit = std::chrono::seconds(120));

}  // namespace ddz::testing
