// The program's command line in UTF-8, read from the wide one: `argv` on Windows is in the ANSI
// code page, which cannot hold every folder's or user's name a path option may be given.
#pragma once

#include <string>
#include <vector>

namespace ddz::windows_start {

// The program's name and its arguments, in UTF-8. Falls back to `argv` should the wide command
// line not be split.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The same as a C-style argument vector, for parsers that take argc and argv; valid while the
// object lives.
class Utf8Argv {
 public:
  Utf8Argv(int argc, char** argv);
  Utf8Argv(const Utf8Argv&) = delete;
  Utf8Argv& operator=(const Utf8Argv&) = delete;

  int argc() const { return static_cast<int>(args_.size()); }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> args_;
  std::vector<char*> pointers_;  // one per argument, then a null one as C's argv ends
};

}  // namespace ddz::windows_start
