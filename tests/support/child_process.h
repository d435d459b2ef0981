// Running other programs from tests on Linux: one started in the background with its standard
// streams where the test wants them, waited for with a deadline, with the processor time the
// system accounted to it; and (run_to_end.h) one run to its end with what it wrote caught.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "run_to_end.h"

namespace ddz::testing {

// Where a started program's streams go. An empty path leaves the stream the test's own.
struct ChildStreams {
  std::string stdout_path{};
  std::string stderr_path{};
  // An open descriptor of the test's that the program gets as its descriptor 3 (for a program
  // that reports on a descriptor it is given, such as Xvfb -displayfd 3); -1 for none.
  int fd3 = -1;
};

class ChildProcess {
 public:
  // argv[0] without a slash is looked up on PATH.
  ChildProcess(const std::vector<std::string>& argv, const ChildStreams& streams);
  ChildProcess(const std::vector<std::string>& argv, const std::string& stdout_path)
      : ChildProcess(argv, ChildStreams{.stdout_path = stdout_path}) {}
  ~ChildProcess();  // kills the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The exit status once the program has ended within `limit`; nothing if it is still running.
  // A program ended by a signal gives 128 plus the signal's number.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  void Signal(int signal);

  // User plus system time of the ended program, in seconds.
  double cpu_seconds() const { return cpu_seconds_; }

 private:
  pid_t pid_ = -1;
  double cpu_seconds_ = 0;
};

}  // namespace ddz::testing
