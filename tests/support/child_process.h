// A program started in the background with its standard output sent to a file, waited for with
// a deadline, and the processor time the system accounted to it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ddz::testing {

class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::string& stdout_path);
  ~ChildProcess();  // kills the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The exit status once the program has ended within `limit`; nothing if it is still running.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  void Signal(int signal);

  // User plus system time of the ended program, in seconds.
  double cpu_seconds() const { return cpu_seconds_; }

 private:
  pid_t pid_ = -1;
  double cpu_seconds_ = 0;
};

}  // namespace ddz::testing
