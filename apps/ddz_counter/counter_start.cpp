#include "counter_start.h"

#include <iostream>

namespace ddzcounter {

int Fail(const std::string& message, int status) {
  std::cerr << kProgram << ": " << message << "\n";
  return status;
}

std::optional<int> AnswerCommandLine(const Options& options, const PlatformNotes& notes) {
  if (!options.error.empty()) return Fail(options.error, 2);
  if (options.help) {
    std::cout << Usage(notes);
    return 0;
  }
  if (options.version) {
    std::cout << kProgram << " " << DDZ_VERSION << "\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace ddzcounter
