/*
 * Starts programs with posix_spawn and collects their exit status, either in the background
 * through ChildProcess or to completion through RunToEnd. Both go through Spawn, which applies the
 * caller's descriptor actions, and ReapBy, which polls for the end until a deadline. ChildProcess
 * holds the pid until Wait reaps it or the destructor kills it. RunToEnd also drains two pipes
 * while the program runs, with one deadline covering both the reading and the waiting.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

extern char** environ;

namespace ddz::testing {
namespace {

constexpr int kOutputFlags = O_WRONLY | O_CREAT | O_TRUNC;

// Returns -1 on an empty argv or a failed start. The pointers in args borrow from argv's strings,
// and the closing null marks the end of the list for posix_spawnp.
pid_t Spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t& actions) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

// The exit status of `pid` once it has ended before the deadline, with its processor use in
// `usage`; nothing while it still runs. A program ended by a signal gives 128 plus the signal.
std::optional<int> ReapBy(pid_t pid, std::chrono::steady_clock::time_point deadline,
                          rusage* usage) {
  for (;;) {
    int status = 0;
    if (::wait4(pid, &status, WNOHANG, usage) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Checked after wait4, so even a limit of zero gives a program that has already ended one
    // chance to be reaped.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Reads whatever both descriptors have until both reach their end or the deadline passes; true
// when both ended.
bool Drain(std::array<int, 2> fds, std::array<std::string*, 2> into,
           std::chrono::steady_clock::time_point deadline) {
  std::array<bool, 2> open = {true, true};
  while (open[0] || open[1]) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    std::array<pollfd, 2> polled{};
    // poll skips negative descriptors and leaves their revents at 0, so a stream that has ended no
    // longer wakes the loop. Watching both together keeps the program from blocking on one full
    // pipe while the other is read.
    for (std::size_t i = 0; i < 2; ++i) polled[i] = {open[i] ? fds[i] : -1, POLLIN, 0};
    if (::poll(polled.data(), polled.size(), static_cast<int>(left.count())) < 0) return false;
    for (std::size_t i = 0; i < 2; ++i) {
      if (polled[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i], buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        open[i] = false;
      }
    }
  }
  return true;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildStreams& streams) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!streams.stdout_path.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, streams.stdout_path.c_str(), kOutputFlags, 0644);
  }
  if (!streams.stderr_path.empty()) {
    posix_spawn_file_actions_addopen(&actions, 2, streams.stderr_path.c_str(), kOutputFlags, 0644);
  }
  if (streams.fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, streams.fd3, 3);
  pid_ = Spawn(argv, actions);
  posix_spawn_file_actions_destroy(&actions);
}

// The pid check matters because kill with -1 would signal every process the test may signal.
// Waiting after the kill reaps the program, so no zombie stays behind.
ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  rusage usage{};
  const std::optional<int> status = ReapBy(pid_, std::chrono::steady_clock::now() + limit, &usage);
  if (status) {
    // Once reaped, the pid may be reused by the system, so it is forgotten here: Signal and the
    // destructor then do nothing, and a further Wait returns nothing.
    pid_ = -1;
    // Seconds and microseconds are summed apart: 1.25 s user and 0.5 s system give 1 + 750000 /
    // 1e6 = 1.75.
    cpu_seconds_ = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  return status;
}

void ChildProcess::Signal(int signal) {
  if (pid_ > 0) ::kill(pid_, signal);
}

Finished RunToEnd(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  Finished finished;
  int out[2];
  int err[2];
  // Close-on-exec drops the original pipe ends in the program, while the copies made on 1 and 2
  // stay open.
  if (::pipe2(out, O_CLOEXEC) != 0) return finished;
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return finished;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  const pid_t pid = Spawn(argv, actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  // The parent's write ends are closed by now; while they were open, Drain would never see the end
  // of either stream.
  if (pid > 0) {
    // A program may close its streams and run on, so its end is waited for by the deadline too.
    if (Drain({out[0], err[0]}, {&finished.out, &finished.err}, deadline)) {
      finished.status = ReapBy(pid, deadline, nullptr);
    }
    if (!finished.status) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  ::close(out[0]);
  ::close(err[0]);
  return finished;
}

}  // namespace ddz::testing
