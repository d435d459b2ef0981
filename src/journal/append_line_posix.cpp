/*
 * Looks at the file's last byte, builds the text in one buffer, writes it and flushes it. The
 * first failure is the one returned, and the descriptor is closed on every path once it is open.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "journal/append_line.h"

namespace ddz::journal {
namespace {

std::string Failed(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

}  // namespace

std::string AppendLine(const std::filesystem::path& file, std::string_view line) {
  // O_APPEND: every write lands at the end, whoever else appends.
  const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Failed("open");
  struct stat st {};
  char last = '\n';
  // The size test keeps the offset from being -1 on an empty file; if fstat or pread fails, no
  // extra line end is written.
  const bool torn = ::fstat(fd, &st) == 0 && st.st_size > 0 &&
                    ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n';
  std::vector<char> bytes(torn ? 1 : 0, '\n');
  bytes.insert(bytes.end(), line.begin(), line.end());
  std::string error;
  // A write may take only part of the bytes; the next pass sends the rest.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = Failed("write");
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (error.empty() && ::fdatasync(fd) != 0) error = Failed("fdatasync");
  if (::close(fd) != 0 && error.empty()) error = Failed("close");
  return error;
}

}  // namespace ddz::journal
