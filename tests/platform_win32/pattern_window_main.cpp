// A pattern window in a program of its own, as the game client is to the counter:
//   ddz_win32_pattern_window WIDTH HEIGHT
// shows it with that client area, captioned kOtherProgramCaption, until it is closed.
#include <cstdlib>

#include "pattern_window.h"
#include "win32/wide_text.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const ddz::platform::Size client{std::atoi(argv[1]), std::atoi(argv[2])};
  if (client.width <= 0 || client.height <= 0) return 2;
  ddz::testing::PatternWindow window(ddz::win32::WideFromUtf8(ddz::testing::kOtherProgramCaption),
                                     client);
  if (window.hwnd() == nullptr) return 1;
  // Closing the window destroys it; nothing else ends the program.
  while (IsWindow(window.hwnd())) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    ddz::testing::PumpMessages();
  }
  return 0;
}
