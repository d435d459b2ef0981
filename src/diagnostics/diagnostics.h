// What went wrong in a live run, and with --verbose what was found on the way: one line each, to a
// size-bounded log file in the user's state folder and to standard error where someone may read
// it. Every layer may report; only this library knows how the lines are written.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ddz::diagnostics {

struct Options {
  // Starts each line on standard error and names the log file (<program>.log).
  std::string program = "ddz";
  // Informational lines (Info) are written too; else only warnings.
  bool verbose = false;
  // The log file's folder; made when missing. Nothing: the user's state folder's
  // ddz-counter/ (LogFolder()). An empty path: no log file.
  std::optional<std::filesystem::path> folder;
  // A log file reaching this size is kept as <program>.1.log (replacing the one before) and the
  // log starts afresh, so the two never hold much more than twice this.
  std::size_t max_file_bytes = 256 * 1024;
};

// Where lines go from now on, in place of any earlier setup: the log file when it can be opened,
// and standard error when that is a terminal, when verbose lines were asked for, or when there is
// no log file. Never fails: a log that cannot be opened leaves standard error alone. Before any
// setup, warnings go to standard error.
void Setup(const Options& options);

// The log file being written; nothing when lines go to standard error only.
std::optional<std::filesystem::path> LogFile();

// The default log folder: $XDG_STATE_HOME/ddz-counter (else ~/.local/state/ddz-counter) on
// Linux, %LOCALAPPDATA%\ddz-counter on Windows. Nothing when the environment names no such place.
std::optional<std::filesystem::path> LogFolder();

// Whether informational lines are written.
bool Verbose();

// Something went wrong that the user may want to know about; the program goes on.
void Warn(std::string_view message);
// What stops the program from starting or going on: in the log file, and always on standard
// error (started from a terminal or a menu alike), with `program` before it there.
void Fatal(std::string_view message, std::string_view program);
// A fact worth knowing when following a run; written only when verbose.
void Info(std::string_view message);

// A warning about a condition that may last (a failing read, a lost connection): said when it
// begins and not again until Clear says it has ended, so a condition met on every tick is one
// line, not thousands.
class WarnOnce {
 public:
  // Warns unless this has warned since the last Clear. True when it warned.
  bool Warn(std::string_view message);
  // The condition has ended: the next Warn is said again.
  void Clear() { raised_.store(false, std::memory_order_relaxed); }
  bool raised() const { return raised_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> raised_{false};
};

}  // namespace ddz::diagnostics
