// The stand-in's window on Windows: a plain Win32 window captioned like the game client, not DPI
// aware as such a client is, its client area painted from the table renderer's pictures.
#pragma once

#include <windows.h>

#include <functional>

#include "show_player.h"

namespace ddztable::win32 {

class TableWindow {
 public:
  // `on_deal_begun` is told whenever the show starts a new deal.
  TableWindow(TableShow& show, double speed, std::function<void()> on_deal_begun);
  ~TableWindow();
  TableWindow(const TableWindow&) = delete;
  TableWindow& operator=(const TableWindow&) = delete;

  // False when the window could not be made.
  bool created() const { return hwnd_ != nullptr; }
  // Shows the scenes as they fall due until the show is over or the window is closed, or the
  // thread is told to quit (WM_QUIT). Gives WM_QUIT's code, 0 when the show ended.
  int Run();

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();

  ShowPlayer player_;
  ddzsim::Image image_;
  HWND hwnd_ = nullptr;
};

}  // namespace ddztable::win32
