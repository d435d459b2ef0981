/*
 * Splits the process's own wide command line into UTF-8 strings, then builds a pointer array over
 * them for argc/argv parsers.
 */
#include "windows_start/command_line.h"

#include <windows.h>
// shellapi.h needs what windows.h declares first.
#include <shellapi.h>

#include <memory>

namespace ddz::windows_start {
namespace {

std::string Utf8FromWide(const wchar_t* wide) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The count includes the terminating zero: 0 means the conversion failed, 1 an empty argument,
  // and "é" gives 3.
  if (bytes <= 1) return {};
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

// The pointers and their strings share one block, so one LocalFree releases both.
struct FreeLocal {
  void operator()(wchar_t** p) const { LocalFree(p); }
};

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<wchar_t*, FreeLocal> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> args;
  args.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromWide(wide.get()[i]));
  return args;
}

Utf8Argv::Utf8Argv(int argc, char** argv) : args_(Utf8Arguments(argc, argv)) {
  // These point into the strings of args_, which must not be resized or moved afterwards.
  for (std::string& arg : args_) pointers_.push_back(arg.data());
  pointers_.push_back(nullptr);
}

}  // namespace ddz::windows_start
