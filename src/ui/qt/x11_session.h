// The counter reads and places the game client's X11 window, which a Wayland client cannot do:
// on a Wayland session it runs as an X11 client of the session's Xwayland, like the game client.
#pragma once

#include <optional>
#include <string>

namespace ddz::ui {

// Makes Qt use its X11 platform unless the user chose one in QT_QPA_PLATFORM. Before Qt starts.
void ChooseX11Platform();

// Why there is no X11 display to be had, in a line for the player; nothing when DISPLAY names
// one to try.
std::optional<std::string> MissingX11Display();

}  // namespace ddz::ui
