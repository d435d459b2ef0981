#include "windows_start/parent_console.h"

#include <windows.h>

#include <cstdio>

namespace ddz::windows_start {
namespace {

// A standard handle that leads somewhere: a file, a pipe or a console.
bool Leads(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseParentConsole() {
  // Asked before attaching, which may hand out the console's own handles.
  const bool output = Leads(STD_OUTPUT_HANDLE);
  const bool error = Leads(STD_ERROR_HANDLE);
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // The C runtime set its streams up at start, when there was no console yet.
  if (!output && std::freopen("CONOUT$", "w", stdout) != nullptr) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
  }
  if (!error && std::freopen("CONOUT$", "w", stderr) != nullptr) {
    std::setvbuf(stderr, nullptr, _IONBF, 0);
  }
}

}  // namespace ddz::windows_start
