// Where the main window's images sit over its skin, in window pixels: the skin leaves these
// places for them, the contact sheet composes a mock window from them, and the tests check the
// skin under them. (The board's own layout in src/board places the images; these are the same
// numbers.)
#pragma once

#include <QPoint>
#include <QRect>
#include <array>

namespace ddz::art::main_layout {

inline constexpr int kWidth = 161;
inline constexpr int kHeight = 634;

inline constexpr int kTitleHeight = 20;  // the title strip, y 0..19
inline constexpr QRect kClose{114, 0, 44, 16};

inline constexpr int kCountTop = 30;
inline constexpr QPoint kLeftCount{31, kCountTop};
inline constexpr QPoint kRightCount{117, kCountTop};

inline constexpr int kCardTop = 55;
inline constexpr std::array<int, 4> kCardLefts{5, 46, 83, 120};  // face-up card, three base cards
inline constexpr int kBarTop = 106;                              // the pink and yellow bars

inline constexpr QRect kPanel{5, 118, 151, 456};  // y 118..573
// Small rank faces: four suit columns; rows from the twos (y 156) down to the threes (y 540).
inline constexpr std::array<int, 4> kFaceLefts{19, 49, 79, 109};
inline constexpr std::array<int, 2> kJokerLefts{34, 94};
inline constexpr int kJokerTop = 124;
constexpr int FaceTop(int rank) {
  return rank >= 16 ? kJokerTop : 540 - 32 * (rank - 3);
}
inline constexpr int kLightLeft = 135;
constexpr int LightTop(int rank) {
  return 131 + 32 * (16 - rank);
}

inline constexpr int kButtonTop = 579;
inline constexpr std::array<int, 3> kButtonLefts{10, 47, 84};

inline constexpr int kStripTop = 612;  // the dark bottom strip, y 612..633
inline constexpr QPoint kStar{3, 619};
inline constexpr QRect kBanner{18, 618, 142, 13};

}  // namespace ddz::art::main_layout
