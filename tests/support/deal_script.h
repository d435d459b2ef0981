// A scripted deal shown picture by picture: the start states, then one picture per turn, then
// how it ends. Each picture stays up long enough for the tracker's one-phase-per-tick walk.
#pragma once

#include <vector>

#include "recognition/cards.h"
#include "table_picture.h"
#include "tracker_rig.h"

namespace ddz::testing {

struct ScriptTurn {
  int seat;
  std::vector<CardCode> cards;  // empty: a pass
};

struct DealScript {
  CardCode face_up = 0;
  std::vector<CardCode> base;
  int first_turn = 0;
  int landlord = 0;
  std::vector<CardCode> own_hand;
  std::vector<ScriptTurn> turns;
  bool end_screen = true;  // show the end-of-game screen after the last turn
};

inline constexpr int kStartStateMs = 300;
inline constexpr int kTurnMs = 200;
inline constexpr int kLastTurnMs = 500;

// The start states in order: idle, table, turn mark, base cards, landlord, hands laid out.
std::vector<Picture> StartPictures(const DealScript& script);
// The picture of turn `t`: the seat's play or pass mark alone on the table.
Picture TurnPicture(const DealScript& script, std::size_t t);

// The whole deal as timed pictures from `start_ms` on, as PlayScript shows them; the time after
// the closing idle picture is returned in `end_ms`.
std::vector<std::pair<std::int64_t, Picture>> TimedPictures(const DealScript& script,
                                                            std::int64_t start_ms,
                                                            std::int64_t* end_ms = nullptr);

// Shows the whole deal on the rig, ending idle.
void PlayScript(TrackerRig& rig, const DealScript& script);
void PlayScript(VirtualClock& clock, platform::PictureBackend& backend, const DealScript& script);
// Shows the start states only.
void PlayStart(TrackerRig& rig, const DealScript& script);
void PlayStart(VirtualClock& clock, platform::PictureBackend& backend, const DealScript& script);

}  // namespace ddz::testing
