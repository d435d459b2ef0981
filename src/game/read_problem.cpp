// Reading the game window's picture stops and starts again: a window minimised, moved partly off
// a screen that is read instead of its own picture, refused, or read black.
#include "game/tracker.h"
#include "recognition/detectors.h"

namespace ddz {

const char* ReadProblemText(platform::ReadProblem problem) {
  switch (problem) {
    case platform::ReadProblem::kNone:
      return "it can be read";
    case platform::ReadProblem::kGone:
      return "it has gone";
    case platform::ReadProblem::kNotShown:
      return "it is minimised or hidden";
    case platform::ReadProblem::kOffScreen:
      return "it is partly off the screen, which is read in place of its own picture";
    case platform::ReadProblem::kFailed:
      return "the system refuses its pixels";
    case platform::ReadProblem::kAllBlack:
      return "it reads black all over";
  }
  return "";
}

bool Tracker::PictureReadable() {
  platform::ReadProblem problem = platform::ReadProblem::kNone;
  if (game_window_ != platform::kNoWindow) {
    problem = platform_.CaptureProblem();
    if (problem == platform::ReadProblem::kNone && ShowsNothing(capture_)) {
      problem = platform::ReadProblem::kAllBlack;
    }
  }
  // A window gone is the search's to find out within a second: nothing to tell the player.
  if (problem == platform::ReadProblem::kGone) return false;
  if (problem != read_problem_) ReadProblemChanged(problem);
  return problem == platform::ReadProblem::kNone;
}

void Tracker::ReadProblemChanged(platform::ReadProblem problem) {
  if (read_problem_ == platform::ReadProblem::kNone) {
    if (model_.TableSeen()) unseen_from_ = model_.LogCount;
  } else if (problem == platform::ReadProblem::kNone) {
    if (unseen_from_ && model_.TableSeen()) {
      std::vector<guard::Warning> unseen{{*unseen_from_, guard::Check::kUnseen,
                                          std::string("the game window could not be read (") +
                                              ReadProblemText(read_problem_) +
                                              "): turns in that time may be missing"}};
      AddWarnings(unseen);
      windows_.ShowInsight();
    }
    unseen_from_.reset();
  }
  const platform::ReadProblem was = read_problem_;
  read_problem_ = problem;
  display_.ShowReadProblem(problem);
  if (read_problem_observer_) read_problem_observer_(was, problem);
}

}  // namespace ddz
