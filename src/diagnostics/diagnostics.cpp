// The only file that knows the lines are written by spdlog.
#include "diagnostics/diagnostics.h"

#include <spdlog/details/os.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "diagnostics/user_folders.h"
#include "diagnostics/write_troubles.h"
#include "platform/utf8_path.h"

namespace ddz::diagnostics {
namespace {

struct Sink {
  std::shared_ptr<spdlog::logger> logger;
  std::optional<std::filesystem::path> file;
  bool verbose = false;
  bool to_stderr = true;  // standard error is one of the logger's sinks
};

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Until Setup: warnings to standard error.
Sink& CurrentSink() {
  static Sink sink = [] {
    auto to_stderr = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    to_stderr->set_pattern("%l: %v");
    Sink s;
    s.logger = std::make_shared<spdlog::logger>("ddz", std::move(to_stderr));
    s.logger->set_level(spdlog::level::warn);
    return s;
  }();
  return sink;
}

spdlog::filename_t FileName(const std::filesystem::path& path) {
#ifdef SPDLOG_WCHAR_FILENAMES
  return path.wstring();
#else
  return path.string();
#endif
}

// The log file, written and flushed line by line. A line it cannot take (a full disk) goes to
// standard error instead, unless the logger writes there anyway, and the log is told to the
// player as a file that cannot be written until a line reaches it again.
class LogFileSink final : public spdlog::sinks::sink {
 public:
  LogFileSink(std::shared_ptr<spdlog::sinks::sink> file, std::filesystem::path path,
              std::string program, bool to_stderr)
      : file_(std::move(file)),
        path_(platform::Utf8Name(path)),
        program_(std::move(program)),
        to_stderr_(to_stderr) {}

  void log(const spdlog::details::log_msg& msg) override {
    std::optional<std::error_code> failed;
    bool worked_again = false;
    {
      const std::lock_guard lock(mutex_);
      try {
        file_->log(msg);
        file_->flush();
        worked_again = failing_;
        failing_ = false;
      } catch (const spdlog::spdlog_ex& e) {
        failed = LastSystemError();
        if (!failing_) {
          std::fprintf(stderr,
                       "%s: warning: the log %s cannot be written (%s): its lines go here\n",
                       program_.c_str(), path_.c_str(), e.what());
        }
        failing_ = true;
        if (!to_stderr_) {
          const spdlog::string_view_t level = spdlog::level::to_string_view(msg.level);
          std::fprintf(stderr, "%s: %.*s: %.*s\n", program_.c_str(), static_cast<int>(level.size()),
                       level.data(), static_cast<int>(msg.payload.size()), msg.payload.data());
        }
      }
    }
    // Outside the lock: whoever listens may write a line of its own.
    if (failed) WriteFailed(KeptFile::kLog, path_, *failed);
    if (worked_again) WriteWorked(KeptFile::kLog);
  }
  void flush() override {}  // each line is flushed as it is written
  void set_pattern(const std::string& pattern) override { file_->set_pattern(pattern); }
  void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override {
    file_->set_formatter(std::move(formatter));
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<spdlog::sinks::sink> file_;
  std::string path_;
  std::string program_;
  bool to_stderr_;
  bool failing_ = false;
};

// The rotating log in `folder`, made when missing; null, with `why`, when either cannot be made.
std::shared_ptr<spdlog::sinks::sink> OpenLogFile(const std::filesystem::path& file,
                                                 std::size_t max_bytes, std::error_code& why) {
  std::filesystem::create_directories(file.parent_path(), why);
  if (why) return nullptr;
  try {
    return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        FileName(file), std::max<std::size_t>(max_bytes, 1), /*max_files=*/1);
  } catch (const spdlog::spdlog_ex&) {
    why = LastSystemError();
    return nullptr;
  }
}

void Write(spdlog::level::level_enum level, std::string_view message) {
  std::shared_ptr<spdlog::logger> logger;
  {
    std::lock_guard lock(SinkMutex());
    logger = CurrentSink().logger;
  }
  logger->log(level, spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace

std::optional<std::filesystem::path> LogFolder() {
  const std::optional<std::filesystem::path> state = UserFolderOf(UserFolder::kState);
  if (!state) return std::nullopt;
  return *state / "ddz-counter";
}

void Setup(const Options& options) {
  const spdlog::level::level_enum level =
      options.verbose ? spdlog::level::info : spdlog::level::warn;
  std::vector<spdlog::sink_ptr> sinks;
  std::optional<std::filesystem::path> file;
  const std::optional<std::filesystem::path> folder = options.folder ? options.folder : LogFolder();
  const bool stderr_too = options.verbose || spdlog::details::os::in_terminal(stderr);
  std::string unopened;  // why the log file could not be opened
  if (folder && !folder->empty()) {
    const std::filesystem::path path = *folder / (options.program + ".log");
    std::error_code why;
    if (spdlog::sink_ptr log = OpenLogFile(path, options.max_file_bytes, why)) {
      log->set_pattern("%Y-%m-%d %H:%M:%S.%e [%P] %l: %v");
      sinks.push_back(
          std::make_shared<LogFileSink>(std::move(log), path, options.program, stderr_too));
      file = path;
      WriteWorked(KeptFile::kLog);
    } else {
      // No log to be had: its lines go to standard error, and the player is told.
      WriteFailed(KeptFile::kLog, platform::Utf8Name(path), why);
      unopened = "the log " + platform::Utf8Name(path) + " cannot be written (" + why.message() +
                 "): its lines go to standard error";
    }
  }
  if (!file || stderr_too) {
    auto to_stderr = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    // The pattern is spdlog's own text: a program name with a % in it must not become a flag.
    std::string program;
    for (const char c : options.program)
      program += c == '%' ? std::string("%%") : std::string(1, c);
    to_stderr->set_pattern(program + ": %l: %v");
    sinks.push_back(std::move(to_stderr));
  }
  auto logger = std::make_shared<spdlog::logger>(options.program, sinks.begin(), sinks.end());
  logger->set_level(level);
  // Every line reaches the file at once: the lines that matter most come just before a crash.
  logger->flush_on(spdlog::level::trace);
  // Reporting must never stop the program: a line that cannot be written is dropped.
  logger->set_error_handler([](const std::string&) {});

  std::lock_guard lock(SinkMutex());
  Sink& sink = CurrentSink();
  sink.logger = std::move(logger);
  sink.to_stderr = !file || stderr_too;
  sink.file = std::move(file);
  sink.verbose = options.verbose;
  if (!unopened.empty()) sink.logger->warn(unopened);
}

std::optional<std::filesystem::path> LogFile() {
  std::lock_guard lock(SinkMutex());
  return CurrentSink().file;
}

bool Verbose() {
  std::lock_guard lock(SinkMutex());
  return CurrentSink().verbose;
}

void Warn(std::string_view message) {
  Write(spdlog::level::warn, message);
}

void Info(std::string_view message) {
  Write(spdlog::level::info, message);
}

void Fatal(std::string_view message, std::string_view program) {
  Write(spdlog::level::err, message);
  bool to_stderr = true;
  {
    std::lock_guard lock(SinkMutex());
    to_stderr = CurrentSink().to_stderr;
  }
  if (!to_stderr) std::cerr << program << ": error: " << message << "\n";
}

bool WarnOnce::Warn(std::string_view message) {
  if (raised_.exchange(true, std::memory_order_relaxed)) return false;
  diagnostics::Warn(message);
  return true;
}

}  // namespace ddz::diagnostics
