/*
 * Appends through one descriptor in a fixed order: check the last byte, write, cut back after a
 * failure, flush, close. The first step to fail is the one reported; later ones do not replace it.
 * The line is written as given, so its own line end must be part of it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "diagnostics/write_troubles.h"
#include "journal/append_line.h"

namespace ddz::journal {
namespace {

// Call it right after the failing step, before another call changes the system's last error.
AppendFailure Failed(const char* step) {
  return {step, diagnostics::LastSystemError()};
}

}  // namespace

std::optional<AppendFailure> AppendLine(const std::filesystem::path& file, std::string_view line) {
  // O_APPEND: every write lands at the end, whoever else appends.
  const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Failed("open");
  struct stat st {};
  const bool sized = ::fstat(fd, &st) == 0;
  char last = '\n';
  const bool torn =
      sized && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n';
  std::vector<char> bytes(torn ? 1 : 0, '\n');
  bytes.insert(bytes.end(), line.begin(), line.end());
  std::optional<AppendFailure> failure;
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Cleared so that a write returning 0 does not report a stale error.
    errno = 0;
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure = Failed("write");
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // What got written of a failed line goes: the file ends as it did before.
  if (failure && done > 0 && sized && S_ISREG(st.st_mode)) {
    [[maybe_unused]] const int ignored = ::ftruncate(fd, st.st_size);
  }
  // EINVAL means that this kind of file cannot be synced, which does not undo the write.
  if (!failure && ::fdatasync(fd) != 0 && errno != EINVAL) failure = Failed("fdatasync");
  if (::close(fd) != 0 && !failure) failure = Failed("close");
  return failure;
}

}  // namespace ddz::journal
