// SIGINT, SIGTERM and SIGHUP as a call on the Qt event loop, so that the program ends as from its
// own quit: the signal handler only writes the signal's number into a socket pair, whose other end
// wakes the loop. Nothing runs while no signal comes.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace ddz::ui {

class StopSignals {
 public:
  // `on_stop` is called from the event loop with each signal's number. One at a time per
  // process; throws std::logic_error for a second, std::system_error when the pair cannot be made.
  explicit StopSignals(std::function<void(int signal)> on_stop);
  // Puts back the handlers that were there before.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void ReadSignals();

  std::function<void(int)> on_stop_;
  int read_fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace ddz::ui
