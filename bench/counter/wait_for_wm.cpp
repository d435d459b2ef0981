// ddz_wait_for_wm: returns once the window manager the display was started with ($DDZ_X11_WM,
// set by tests/platform_x11/with_xvfb.sh) manages new windows. A window mapped while the manager is
// still starting can stay unmanaged and unseen, which a script timing the counter's window would
// take for the counter's fault. Exit status: 0 ready (or no manager expected and none there), 1 not
// ready within a few seconds, 2 no display.
#include "x_test_display.h"

int main() {
  ddz::testing::XTestDisplay display;
  if (!display.ok()) return 2;
  return display.WaitForExpectedWindowManager() ? 0 : 1;
}
