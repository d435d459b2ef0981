/*
 * Takes the arguments from the wide command line as UTF-8, falling back to argv if it cannot be
 * split.
 */
#include <windows.h>
// shellapi.h needs what windows.h declares first.
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>

#include "terminal.h"

namespace ddztrack {
namespace {

std::string Utf8(const wchar_t* wide) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The length -1 counts the terminating zero too, so 1 means an empty string and 0 a failed
  // conversion.
  if (bytes <= 1) return {};
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

// CommandLineToArgvW returns pointers and strings in one block, so a single LocalFree releases
// both.
struct FreeLocal {
  void operator()(wchar_t** p) const { LocalFree(p); }
};

}  // namespace

std::vector<std::string> Arguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<wchar_t*, FreeLocal> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!wide) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8(wide.get()[i]));
  return args;
}

bool ErrorsGoToTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

}  // namespace ddztrack
