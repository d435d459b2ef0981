// The display lost while the counter runs. Qt ends the program itself, from its event loop,
// when its connection to the X server breaks (exit(1), just after a warning), before anything
// of the program's could run; so every warning Qt gives on the loop's thread is the moment to
// ask whether that connection still holds. When it does not, `on_lost` runs at once, while the
// windows and the deal still exist; the program's own notice of a lost connection (Lost) runs
// it too. It runs once.
#pragma once

#include <functional>

namespace ddz::ui {

class DisplayLoss {
 public:
  // `broken` says whether Qt's connection to the display has broken. One at a time per process;
  // throws std::logic_error for a second.
  DisplayLoss(std::function<bool()> broken, std::function<void()> on_lost);
  // Puts back the message handler that was there before.
  ~DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;

  // The display is gone: runs `on_lost` unless it has run.
  void Lost();
  bool HasRun() const { return ran_; }

  // Whether a warning from Qt now finds the connection broken (and so runs `on_lost`).
  void CheckAfterWarning();

 private:
  std::function<bool()> broken_;
  std::function<void()> on_lost_;
  bool ran_ = false;
};

}  // namespace ddz::ui
