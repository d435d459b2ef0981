// Another program started in the background by a Windows test, as the game client is another
// program to the counter: waited for with a deadline, and ended by the test if it still runs when
// the test is done with it. (run_to_end.h runs one to its end with what it wrote caught.)
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ddz::testing {

class ChildProcess {
 public:
  // Starts `argv` (UTF-8, each argument passed whole) with the test's own standard streams.
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();  // ends the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return info_.hProcess != nullptr; }
  // The exit code once the program has ended within `limit`; nothing if it is still running.
  std::optional<int> Wait(std::chrono::milliseconds limit);

 private:
  PROCESS_INFORMATION info_{};
};

}  // namespace ddz::testing
