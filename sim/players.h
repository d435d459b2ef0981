// The computer players: three simple styles that between them make every kind of play, long runs
// of passes, bombs and rockets, and wins for either side.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "sim/deal.h"
#include "sim/legal_plays.h"
#include "sim/random.h"

namespace ddzsim {

enum class PlayerStyle {
  kShedder,   // leads its longest play, bombs when it cannot follow otherwise
  kCautious,  // leads its lowest play, saves 2s, jokers and bombs for the end
  kRandom,    // any kind of play at random, passes now and then
};
inline constexpr int kPlayerStyleCount = 3;

std::string_view PlayerStyleName(PlayerStyle style);

// What a player sees when its turn comes.
struct TableView {
  int seat = 0;
  int landlord = 0;
  std::array<int, kSeats> cards_left{};
  std::optional<PlayType> to_beat;  // nothing when the player leads
  int last_player = 0;              // who made `to_beat`
};

// The player's play, or nothing for a pass. A leading player always plays.
std::optional<Play> ChoosePlay(PlayerStyle style, const RankCounts& hand, const TableView& view,
                               Random& random);

}  // namespace ddzsim
