#include "child_process_windows.h"

#include "run_to_end.h"

namespace ddz::testing {
namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

// One argument as the C runtime's parsing of a command line gives it back whole: quoted when it
// is empty or holds blanks or quotes, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

// Starts `argv` with the standard streams `caught` names (inherited by the program, which gets
// no console of its own) or, when null, with the test's own; the process and thread handles are
// the caller's to close. Null handles when it could not start.
PROCESS_INFORMATION Start(const std::vector<std::string>& argv, const STARTUPINFOW* caught) {
  PROCESS_INFORMATION info{};
  if (argv.empty()) return info;
  std::wstring command;
  for (const std::string& arg : argv) {
    if (!command.empty()) command.push_back(L' ');
    command += Quoted(Wide(arg));
  }
  STARTUPINFOW startup = caught != nullptr ? *caught : STARTUPINFOW{};
  startup.cb = sizeof(startup);
  const BOOL inherit = caught != nullptr ? TRUE : FALSE;
  const DWORD flags = caught != nullptr ? CREATE_NO_WINDOW : 0;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, inherit, flags, nullptr, nullptr,
                      &startup, &info)) {
    return {};
  }
  return info;
}

// The exit code of `process` once it has ended within `limit`; nothing while it runs.
std::optional<int> ExitCodeBy(HANDLE process, std::chrono::milliseconds limit) {
  if (WaitForSingleObject(process, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  if (!GetExitCodeProcess(process, &code)) return std::nullopt;
  return static_cast<int>(code);
}

// A handle closed on every path out.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

 private:
  HANDLE handle_;
};

// A file of its own in the temporary folder that the program writes one stream to, inherited by
// it and gone once closed. A file rather than a pipe: nothing has to drain it while it runs.
HANDLE CaughtStream() {
  wchar_t folder[MAX_PATH];
  wchar_t path[MAX_PATH];
  if (GetTempPathW(MAX_PATH, folder) == 0 || GetTempFileNameW(folder, L"ddz", 0, path) == 0) {
    return INVALID_HANDLE_VALUE;
  }
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherited, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

std::string ReadAll(HANDLE file) {
  std::string text;
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return text;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) text.append(buffer, n);
  return text;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  info_ = Start(argv, nullptr);
}

ChildProcess::~ChildProcess() {
  if (!started()) return;
  if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 9);
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
  return started() ? ExitCodeBy(info_.hProcess, limit) : std::nullopt;
}

Finished RunToEnd(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  Finished finished;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const Handle in(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                              OPEN_EXISTING, 0, nullptr));
  const Handle out(CaughtStream());
  const Handle err(CaughtStream());
  if (!in.valid() || !out.valid() || !err.valid()) return finished;

  STARTUPINFOW startup{};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = err.get();
  const PROCESS_INFORMATION info = Start(argv, &startup);
  if (info.hProcess == nullptr) return finished;
  const Handle process(info.hProcess);
  const Handle thread(info.hThread);
  finished.status = ExitCodeBy(process.get(), limit);
  if (!finished.status) {
    TerminateProcess(process.get(), 9);
    WaitForSingleObject(process.get(), INFINITE);
  }
  finished.out = ReadAll(out.get());
  finished.err = ReadAll(err.get());
  return finished;
}

}  // namespace ddz::testing
