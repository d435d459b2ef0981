// A whole deal as the client window shows it: one scene per change, with the time it appears.
// Steps: the lobby; the table with the face-up card and the base cards face down; the first turn
// mark; the base cards turned up; the landlord mark; the hands laid out; each turn's play or pass
// (which also clears the next seat's place, as the client does before that seat moves); the end
// screen; the lobby again.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/game.h"
#include "sim/table_scene.h"

namespace ddzsim {

struct TimedScene {
  std::int64_t at_ms;  // from the deal's start; the lobby shows at 0
  TableScene scene;
  int turns_shown = 0;  // how many of the deal's turns are wholly on the table by now
};

// How long each kind of scene stays on screen at normal speed.
struct TimelineTimes {
  int start_state_ms = 400;  // each step from the table to the laid-out hands
  int turn_ms = 300;         // each play or pass but the last
  int last_turn_ms = 700;    // the play that empties a hand, before the end screen
  int end_screen_ms = 1500;
  int idle_ms = 800;  // the lobby before the table, and again after the end screen
  // A client paints the own hand and each play card by card: with this set, each card but the
  // last of a row gets a scene of its own, shown this long, holding the cards painted so far.
  int draw_ms_per_card = 0;
  // A client stalled on a busy machine part way through a row: with this set as well, the scene
  // of each row's first card stays this long instead.
  int stall_ms = 0;
};

// The last TimedScene is the closing lobby.
std::vector<TimedScene> DealTimeline(const GameRecord& game, const TimelineTimes& times = {});
// Milliseconds from the deal's start until the next deal may start.
std::int64_t TimelineLength(const GameRecord& game, const TimelineTimes& times = {});

}  // namespace ddzsim
