/*
 * Looks at the last byte with a positioned read, then writes the buffer in pieces and flushes it.
 * If the last byte can't be read, no extra line end is added; a failed write or flush is returned
 * as text after the handle is closed.
 */
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journal/append_line.h"

namespace ddz::journal {
namespace {

std::string Failed(const char* step) {
  return std::string(step) + ": Windows error " + std::to_string(GetLastError());
}

}  // namespace

std::string AppendLine(const std::filesystem::path& file, std::string_view line) {
  // FILE_APPEND_DATA without FILE_WRITE_DATA: every write lands at the end.
  HANDLE h = CreateFileW(file.c_str(), FILE_APPEND_DATA | FILE_READ_DATA,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Failed("open");
  bool torn = false;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(h, &size) && size.QuadPart > 0) {
    OVERLAPPED at{};
    // The 64-bit position is split into two halves: a file of 4294967297 bytes has its last byte
    // at 4294967296, giving Offset 0 and OffsetHigh 1.
    const auto last_at = static_cast<ULONGLONG>(size.QuadPart - 1);
    at.Offset = static_cast<DWORD>(last_at & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(last_at >> 32);
    char last = '\n';
    DWORD got = 0;
    if (ReadFile(h, &last, 1, &got, &at) && got == 1 && last != '\n') torn = true;
  }
  std::vector<char> bytes(torn ? 1 : 0, '\n');
  bytes.insert(bytes.end(), line.begin(), line.end());
  std::string error;
  for (std::size_t done = 0; done < bytes.size();) {
    // WriteFile takes a 32-bit count, so one pass sends at most 1073741824 bytes.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD wrote = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
      error = Failed("write");
      break;
    }
    done += wrote;
  }
  // The error text is made before CloseHandle, which could change what GetLastError returns.
  if (error.empty() && !FlushFileBuffers(h)) error = Failed("flush");
  CloseHandle(h);
  return error;
}

}  // namespace ddz::journal
