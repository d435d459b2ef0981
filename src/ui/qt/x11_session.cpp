/*
 * Picks Qt's platform and explains a missing display purely from environment variables, counting
 * an empty one as unset.
 */
#include "ui/qt/x11_session.h"

#include <cstdlib>

namespace ddz::ui {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

void ChooseX11Platform() {
  // The 1 lets setenv overwrite: with 0, a variable present but empty would stay empty.
  if (!Set("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

std::optional<std::string> MissingX11Display() {
  // No connection is tried, so a DISPLAY naming a dead server passes too.
  if (Set("DISPLAY")) return std::nullopt;
  if (Set("WAYLAND_DISPLAY")) {
    return "this Wayland session offers no X11 display (DISPLAY is not set): the counter reads the "
           "game's X11 window through Xwayland, which the session must run";
  }
  return "no X11 display to show the counter on (DISPLAY is not set)";
}

}  // namespace ddz::ui
