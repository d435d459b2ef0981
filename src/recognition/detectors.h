// Detectors of the table's marks: each samples one or two fixed pixels of the game window's
// client area and compares their colour bytes with fixed bounds. They hold no state.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "recognition/capture.h"

namespace ddz {

// One point per seat (0 own seat, 1 right, 2 left) in client-area pixels.
using SeatPoints = std::array<platform::Point, 3>;

inline constexpr SeatPoints PassMarkPoint = {{{444, 464}, {700, 125}, {110, 125}}};
inline constexpr SeatPoints TurnMarkPoint = {{{619, 322}, {655, 227}, {165, 227}}};
inline constexpr SeatPoints LandlordBasePoint = {{{405, 491}, {771, 146}, {31, 146}}};
// 16 pixels straight above the base point of each seat.
inline constexpr SeatPoints LandlordHatPoint = {{{405, 475}, {771, 130}, {31, 130}}};

inline constexpr platform::Point GameEndPointP = {789, 17};
inline constexpr platform::Point GameEndPointQ = {549, 89};

// The seat shows the green pass mark.
bool CheckPass(Capture& capture, int seat);
// The seat's point shows the orange turn mark of a deal's start.
bool CheckTurnMark(Capture& capture, int seat);
// The seat shows the landlord mark: a white base with a yellow hat above it.
bool CheckLandlordMark(Capture& capture, int seat);
// The end-of-game screen is up.
bool CheckGameEnd(Capture& capture);

}  // namespace ddz
