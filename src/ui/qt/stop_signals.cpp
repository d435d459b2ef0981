#include "ui/qt/stop_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace ddz::ui {
namespace {

// A hang-up (the terminal closed, the session ended) closes the program as a stop does.
constexpr std::array<int, 3> kStopSignals{SIGINT, SIGTERM, SIGHUP};

// -1 while no instance exists, which is also how the constructor detects a second one.
std::atomic<int> g_write_fd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");
std::array<struct sigaction, kStopSignals.size()> g_previous{};

extern "C" void OnStopSignal(int signal) {
  // write may change errno under the code that was interrupted.
  const int saved_errno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  // A full pair means stops are already waiting to be read: one more adds nothing.
  [[maybe_unused]] const ssize_t written = ::write(g_write_fd.load(), &byte, 1);
  errno = saved_errno;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> on_stop) : on_stop_(std::move(on_stop)) {
  if (g_write_fd.load() != -1) throw std::logic_error("StopSignals: one at a time");
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds) != 0) {
    throw std::system_error(errno, std::generic_category(), "StopSignals: socketpair");
  }
  read_fd_ = fds[0];
  g_write_fd.store(fds[1]);
  notifier_ = std::make_unique<QSocketNotifier>(read_fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { ReadSignals(); });

  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // other system calls carry on as if nothing came
  for (size_t i = 0; i < kStopSignals.size(); ++i) {
    ::sigaction(kStopSignals[i], &action, &g_previous[i]);
    // Started with hang-ups ignored (nohup): the user asked the program to outlive its terminal.
    if (kStopSignals[i] == SIGHUP && g_previous[i].sa_handler == SIG_IGN) {
      ::sigaction(SIGHUP, &g_previous[i], nullptr);
    }
  }
}

StopSignals::~StopSignals() {
  // Handlers go back first, so no later signal writes to a closed descriptor.
  for (size_t i = 0; i < kStopSignals.size(); ++i) {
    ::sigaction(kStopSignals[i], &g_previous[i], nullptr);
  }
  notifier_.reset();
  ::close(g_write_fd.exchange(-1));
  ::close(read_fd_);
}

void StopSignals::ReadSignals() {
  unsigned char byte = 0;
  while (::read(read_fd_, &byte, 1) == 1) on_stop_(byte);
}

}  // namespace ddz::ui
