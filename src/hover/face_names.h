// The names of the images that show a skinned window's buttons, where a window's buttons have
// faces of these kinds.
#pragma once

namespace ddz::hover {

inline constexpr const char* kImgMouseOn = "imgMouseOn";      // the hover face
inline constexpr const char* kImgMouseDown = "imgMouseDown";  // the pressed face
inline constexpr const char* kImgButton = "imgButton";        // the normal face
// A companion window's close mark: index 0 its highlighted face, 1 its pressed face.
inline constexpr const char* kImgClose = "imgClose";

}  // namespace ddz::hover
