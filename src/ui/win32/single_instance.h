// One counter per user session: the first start holds a named mutex in the session's namespace; a
// later start finds it held, asks the first one's main window to bring the windows to the front,
// and ends.
#pragma once

#include <windows.h>

#include <string>

#include "win32/kernel_handle.h"

namespace ddz::ui {

class Win32SingleInstance {
 public:
  // False when another process of this session already runs as `name`: its window captioned
  // `main_caption` of this program's window class has been asked to come to the front, and this
  // one should end. True when this process is now the one; also when the mutex cannot be made,
  // since running unguarded beats not running.
  bool Claim(const std::string& name, const std::string& main_caption);

  // The message a later start sends to the first one's main window.
  static UINT RaiseMessage();

 private:
  win32::KernelHandle mutex_;  // held while this lives, once claimed
};

}  // namespace ddz::ui
