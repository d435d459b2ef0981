// Where the counter's windows and the game window go at a first start, before the player has put
// any of them anywhere: side by side on the main window's monitor, none over another and none
// under the game window, which is kept above every other window and would hide them.
#pragma once

#include "scene/window_host.h"
#include "settings/settings_file.h"

namespace ddz {

// The room kept for the game window, in screen pixels: the stand-in's window with its frame
// under a window manager, as large as the client's own.
inline constexpr scene::Size kGameWindowRoom{1006, 629};
// Between two windows placed at a first start, in the host's units; the game window's first
// place is as far right of the main window in screen pixels.
inline constexpr int kFirstPlaceGap = 6;

struct FirstPlaces {
  // Top-left corners in the host's units.
  scene::Point main;
  scene::Point history;
  scene::Point replay;
  // The game window's top-left corner in screen pixels.
  scene::Point game;
};

// The main window at its default place, brought onto its monitor; the game window right of it
// and level with it, at the main window's real width on the screen (which a scaled screen
// widens); the history and replay windows at their default places where those lie on the
// monitor clear of the others, else at the first free spot beside or below them. `main_host` is
// the main window's host, which knows the monitors and their scales.
FirstPlaces LayOutFirstPlaces(scene::WindowHost& main_host);

}  // namespace ddz
