// Detectors of the table's marks: each samples one or a few fixed pixels of the game window's
// client area and tests their colour against bounds (both of the client layout the capture
// carries). They hold no state.
#pragma once

#include "recognition/capture.h"

namespace ddz {

// The start of a deal: all three pixels of a new deal's table show.
bool CheckNewTable(Capture& capture);
// The base cards have been turned face up.
bool CheckBaseCardsFaceUp(Capture& capture);
// The hands have been laid out.
bool CheckHandsLaidOut(Capture& capture);
// The seat's point shows the orange turn mark of a deal's start.
bool CheckTurnMark(Capture& capture, int seat);
// The seat shows the landlord mark: a white base with a yellow hat above it.
bool CheckLandlordMark(Capture& capture, int seat);

// The seat shows the green pass mark.
bool CheckPass(Capture& capture, int seat);
// The end-of-game screen is up.
bool CheckGameEnd(Capture& capture);
// True when the client area reads pure black at every point the table is known by, and a few
// more: what a screen holding no picture of the window gives, never the client's own drawing.
bool ShowsNothing(Capture& capture);

}  // namespace ddz
