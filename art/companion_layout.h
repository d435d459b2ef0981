// Where the history and replay windows' images sit over their skins, in window pixels: the skins
// leave these places for them, the contact sheet composes mock windows from them, and the tests
// check the skins under them. (The windows' own layouts in src/history and src/replay place the
// images; these are the same numbers.)
#pragma once

#include <QPoint>
#include <QRect>
#include <array>

namespace ddz::art::companion_layout {

inline constexpr int kWidth = 460;
inline constexpr int kHeight = 83;
inline constexpr int kTitleHeight = 16;  // the title strip, y 0..15
inline constexpr QRect kClose{420, 0, 34, 13};

}  // namespace ddz::art::companion_layout

// The history window: the left-hand opponent's row above the right-hand one's.
namespace ddz::art::detail_layout {

inline constexpr int kSlotLeft = 40;  // slot n of a row at kSlotLeft + 18 (n - 1)
inline constexpr int kSlotPitch = 18;
inline constexpr int kUpperTop = 23;  // the cards' top; a divider starts 2 pixels higher
inline constexpr int kLowerTop = 54;
inline constexpr QRect kUpperBox{6, 19, 396, 29};
inline constexpr QRect kLowerBox{6, 50, 396, 29};
inline constexpr QRect kToggle{407, 18, 47, 47};
inline constexpr QRect kNote{407, 65, 45, 12};

}  // namespace ddz::art::detail_layout

// The replay window: a box per seat, the transport buttons and the follow-playback box.
namespace ddz::art::player_layout {

inline constexpr std::array<int, 3> kRowStart{44, 240, 13};  // seat 0 (own), 1 (right), 2 (left)
inline constexpr std::array<int, 3> kRowTop{54, 23, 23};
inline constexpr QRect kOwnBox{6, 50, 251, 29};
inline constexpr QRect kRightBox{234, 19, 220, 29};
inline constexpr QRect kLeftBox{6, 19, 220, 29};
inline constexpr int kButtonTop = 54;
constexpr int ButtonLeft(int button) {  // 1..6; play (7) shares the place of pause (2)
  return 263 + 23 * ((button == 7 ? 2 : button) - 1);
}
inline constexpr QRect kMark{402, 61, 14, 11};
inline constexpr QRect kFollowWords{417, 58, 43, 17};

}  // namespace ddz::art::player_layout
