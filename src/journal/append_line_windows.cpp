#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journal/append_line.h"

namespace ddz::journal {
namespace {

// The failure in the portable terms the player is told in: a full disk, no right to write, ...
std::error_code PortableError(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_WRITE_PROTECT:
      return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::make_error_code(std::errc::filename_too_long);
    default:
      return std::error_code(static_cast<int>(error), std::system_category());
  }
}

AppendFailure Failed(const char* step) {
  return {step, PortableError(GetLastError())};
}

}  // namespace

std::optional<AppendFailure> AppendLine(const std::filesystem::path& file, std::string_view line) {
  // FILE_APPEND_DATA without FILE_WRITE_DATA: every write lands at the end. FILE_WRITE_DATA
  // would let the end be set; the size is put back through a second handle instead.
  HANDLE h = CreateFileW(file.c_str(), FILE_APPEND_DATA | FILE_READ_DATA,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Failed("open");
  bool torn = false;
  LARGE_INTEGER size{};
  const bool sized = GetFileSizeEx(h, &size) != 0;
  if (sized && size.QuadPart > 0) {
    OVERLAPPED at{};
    const auto last_at = static_cast<ULONGLONG>(size.QuadPart - 1);
    at.Offset = static_cast<DWORD>(last_at & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(last_at >> 32);
    char last = '\n';
    DWORD got = 0;
    if (ReadFile(h, &last, 1, &got, &at) && got == 1 && last != '\n') torn = true;
  }
  std::vector<char> bytes(torn ? 1 : 0, '\n');
  bytes.insert(bytes.end(), line.begin(), line.end());
  std::optional<AppendFailure> failure;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD wrote = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
      failure = Failed("write");
      break;
    }
    done += wrote;
  }
  if (!failure && !FlushFileBuffers(h)) failure = Failed("flush");
  CloseHandle(h);
  // What got written of a failed line goes: the file ends as it did before.
  if (failure && done > 0 && sized) {
    HANDLE back = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (back != INVALID_HANDLE_VALUE) {
      if (SetFilePointerEx(back, size, nullptr, FILE_BEGIN)) SetEndOfFile(back);
      CloseHandle(back);
    }
  }
  return failure;
}

}  // namespace ddz::journal
