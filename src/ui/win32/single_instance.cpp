#include "ui/win32/single_instance.h"

#include "ui/win32/scene_host.h"
#include "win32/wide_text.h"

namespace ddz::ui {

UINT Win32SingleInstance::RaiseMessage() {
  static const UINT message = RegisterWindowMessageW(L"DdzCounterRaise");
  return message;
}

bool Win32SingleInstance::Claim(const std::string& name, const std::string& main_caption) {
  // "Local\": one counter per logon session, as a player runs it.
  const std::wstring mutex_name = L"Local\\" + win32::WideFromUtf8(name);
  HANDLE mutex = CreateMutexW(nullptr, FALSE, mutex_name.c_str());
  if (mutex == nullptr) return true;
  const bool held_elsewhere = GetLastError() == ERROR_ALREADY_EXISTS;
  mutex_.Reset(mutex);
  if (!held_elsewhere) return true;
  mutex_.Reset();
  const std::wstring caption = win32::WideFromUtf8(main_caption);
  if (HWND first = FindWindowW(Win32SceneHost::ClassName(), caption.c_str()); first != nullptr) {
    // The first one may be in the foreground's way: let it take the foreground.
    DWORD process = 0;
    GetWindowThreadProcessId(first, &process);
    AllowSetForegroundWindow(process);
    PostMessageW(first, RaiseMessage(), 0, 0);
  }
  return false;
}

}  // namespace ddz::ui
