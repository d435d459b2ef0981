// The count strip's scene as it first shows, built from its layout table, and the names of its
// images.
#pragma once

#include "hover/face_names.h"
#include "layout/strip_window_layout.h"
#include "scene/scene.h"

namespace ddz::strip {

using hover::kImgClose;
using hover::kImgMouseDown;
using hover::kImgMouseOn;

inline constexpr const char* kImgTitle = "imgTitle";        // the title strip: what the strip is
inline constexpr const char* kImgFace = "imgFace";          // index rank 3..17
inline constexpr const char* kImgLeft = "imgLeft";          // index rank 3..17: cards still out
inline constexpr const char* kImgCount = "imgCount";        // index seat 1, 2
inline constexpr const char* kImgLandlord = "imgLandlord";  // index seat 1, 2
// The dock mark's normal face (kImgButton), and its hover and pressed faces (kImgMouseOn,
// kImgMouseDown), index layout::strip_window::kDock.
using hover::kImgButton;

// The title strip's tooltip.
inline constexpr const char* kStripWords =
    "记牌条：每个点数还有几张没露面（不在自己手里，也没人出过）。\n"
    "两端是左右两家手里的张数。拖动它就不再跟着游戏窗口。";
inline constexpr const char* kDockWords = "贴回游戏窗口";

// The scene as the strip first shows: faces of every rank, no numbers, the buttons' faces hidden.
scene::Scene BuildStripScene();

}  // namespace ddz::strip
