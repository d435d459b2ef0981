// The X display a DISPLAY value reaches, as one text for every way of writing it: ":0", ":0.0",
// "unix:0" and "unix/:00" are the same local server, so the same key.
#pragma once

#include <string>
#include <string_view>

namespace ddz::ui {

// ":N" for a display of this machine's own sockets (no host, or "unix"), "host:N" for one reached
// by a host name, written as given (a DECnet "host::N" keeps its second colon). The screen and any
// protocol are dropped: every screen of a server shows the same game window's deals. A value that
// is no display name at all is its own key, unchanged.
std::string DisplayKey(std::string_view display);

}  // namespace ddz::ui
