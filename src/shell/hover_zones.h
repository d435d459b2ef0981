// Where each of the counter's windows takes the cursor to be over itself and over each button:
// zones in window pixels, the hover timer's period and the press codes. Data only.
#pragma once

#include <vector>

namespace ddz {

// A rectangle of a window; a cursor counts as inside only strictly between the edges.
struct HoverZone {
  int X1 = 0;
  int X2 = 0;
  int Y1 = 0;
  int Y2 = 0;
};

// A button's press code (the value PressedButton takes) and its zone.
struct ButtonZone {
  int code = 0;
  HoverZone zone;
};

struct WindowZones {
  int interval_ms = 0;  // the hover timer tmrPOS
  HoverZone whole;      // the timer runs while the cursor is in here
  std::vector<ButtonZone> buttons;
  int body_code = 0;  // PressedButton after a press on the window's body (a drag)
};

// The main window: the three buttons at the bottom and the close button. The whole-window zone
// reaches 21 pixels below the 634-pixel window.
inline const WindowZones& MainWindowZones() {
  static const WindowZones zones{50,
                                 {0, 161, 0, 655},
                                 {{1, {10, 39, 579, 608}},
                                  {2, {47, 76, 579, 608}},
                                  {3, {84, 113, 579, 608}},
                                  {5, {114, 157, 0, 15}}},
                                 6};
  return zones;
}

// The history window: the order toggle (codes 1 and 2, one per face) and the close button.
inline const WindowZones& HistoryWindowZones() {
  static const WindowZones zones{
      100,
      {0, 460, 0, 83},
      {{1, {411, 454, 20, 63}}, {2, {411, 454, 20, 63}}, {4, {420, 453, 0, 12}}},
      3};
  return zones;
}

// The replay window: six transport buttons, the second face of the play / pause place, close.
inline const WindowZones& ReplayWindowZones() {
  static const WindowZones zones{50,
                                 {0, 460, 0, 83},
                                 {{1, {263, 282, 54, 73}},
                                  {2, {286, 305, 54, 73}},
                                  {3, {309, 328, 54, 73}},
                                  {4, {332, 351, 54, 73}},
                                  {5, {355, 374, 54, 73}},
                                  {6, {378, 397, 54, 73}},
                                  {7, {286, 305, 54, 73}},
                                  {8, {420, 453, 0, 12}}},
                                 9};
  return zones;
}

}  // namespace ddz
