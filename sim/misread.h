// A misread painted into a deal's pictures: one turn's play drawn with one card changed, so that a
// counter reading the table sees a play the rules forbid while the deal itself stays as played.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "sim/game.h"
#include "sim/timeline.h"

namespace ddzsim {

// Turn `turn`'s play (from 0) with one card changed so that it breaks the rules: no combination at
// all, or one that does not beat the play it follows in its round. The cards are tried from the
// last shown to the first, each as every other rank from 3 up to the big joker; the first change
// that breaks the play is taken. Nothing for a pass, a turn past the deal's end, or a play that no
// change of one card breaks (a single that leads its round, say).
std::optional<std::vector<Card>> BrokenPlay(const GameRecord& game, std::size_t turn);

// Shows `cards` in place of turn `turn`'s play in every scene of `scenes` (the deal's timeline)
// that shows it, and in the scenes that paint it card by card, the same number of cards. Only the
// pictures change: the scenes' turn counts and the game are left as they are.
void PaintPlay(std::vector<TimedScene>& scenes, const GameRecord& game, std::size_t turn,
               const std::vector<Card>& cards);

}  // namespace ddzsim
