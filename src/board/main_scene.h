// The main window's scene as it first shows, built from the window's layout table, and the names
// of its images.
#pragma once

#include "hover/face_names.h"
#include "layout/main_window_layout.h"
#include "recognition/cards.h"
#include "scene/scene.h"

namespace ddz::board {

namespace main_layout = layout::main_window;

// Board card of a code: rows of four by rank, threes at the bottom, the jokers in a row of two
// above the twos.
scene::Point CardCellOf(CardCode code);

// The names of its button faces, and of its other images.
using hover::kImgMouseDown;
using hover::kImgMouseOn;
inline constexpr const char* kImgRMCard = "imgRMCard";
inline constexpr const char* kImgLight = "imgLight";
inline constexpr const char* kImgRMNum = "imgRMNum";
inline constexpr const char* kImgBase = "imgBase";
inline constexpr const char* kImgTips = "imgTips";
inline constexpr const char* kImgStar = "imgStar";
inline constexpr const char* kImgPinkLong = "imgPinkLong";
inline constexpr const char* kImgPinkShort = "imgPinkShort";
inline constexpr const char* kImgWarning = "imgWarning";  // over the tips: the deal has a warning
// Over the tips and the warning line: the game window is found but cannot be read.
inline constexpr const char* kImgUnreadable = "imgUnreadable";
// Over the tips and the warning line, under the one above: a file kept for the player (the
// journal, the log, the settings, a recording) cannot be written.
inline constexpr const char* kImgUnwritable = "imgUnwritable";

// The main window's scene as it first shows: all 54 board cards, no lights, no counts, empty
// known-card slots, both first-turn bars, the red star, no tip yet, no warning line, every button
// face hidden.
scene::Scene BuildMainScene();

}  // namespace ddz::board
