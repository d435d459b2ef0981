/*
 * Logs when the game window stops being readable and when it recovers, judged from the states
 * before and after.
 */
#include "diagnostics/diagnostics.h"
#include "tracking/counter_core.h"

namespace ddz {

void CounterCore::LogReadProblem(platform::ReadProblem was, platform::ReadProblem now) {
  if (was == platform::ReadProblem::kNone) {
    diagnostics::Warn(std::string("the game window cannot be read (") + ReadProblemText(now) +
                      "): counting waits until it can; a deal followed meanwhile is marked");
  } else if (now == platform::ReadProblem::kNone) {
    // A change from one problem to another logs nothing.
    diagnostics::Info("the game window can be read again");
  }
}

}  // namespace ddz
