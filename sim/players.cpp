/*
 * Chooses a computer player's move from the plays its cards allow. ChoosePlay gathers every play
 * for a lead, or only those that beat the table, and takes one that empties the hand at once.
 * Otherwise Lead or Follow picks by style, mostly through Best, which ranks the list with a
 * comparison function and keeps bombs and rockets apart from the rest. Only the random style draws
 * from the generator, so the other two answer the same position the same way.
 */
#include "sim/players.h"

#include <algorithm>

namespace ddzsim {
namespace {

bool IsBombOrRocket(const Play& play) {
  return play.type.kind == PlayKind::kBomb || play.type.kind == PlayKind::kRocket;
}

// Lower main rank first; among equals, more cards first.
bool LowerPlay(const Play& a, const Play& b) {
  if (a.type.low != b.type.low) return a.type.low < b.type.low;
  return a.CardCount() > b.CardCount();
}

// More cards first; among equals, the lower main rank.
bool LongerPlay(const Play& a, const Play& b) {
  if (a.CardCount() != b.CardCount()) return a.CardCount() > b.CardCount();
  return a.type.low < b.type.low;
}

// Looks at just one side of the split, either bombs and rockets or everything else, and gives
// nothing when that side is empty. On a tie the play that came first in the list stays.
std::optional<Play> Best(const std::vector<Play>& plays, bool (*better)(const Play&, const Play&),
                         bool with_bombs) {
  std::optional<Play> best;
  for (const Play& play : plays) {
    if (IsBombOrRocket(play) != with_bombs) continue;
    if (!best || better(play, *best)) best = play;
  }
  return best;
}

// Picks a kind at random, then a play of that kind: a plain uniform pick would nearly always be an
// airplane, whose kicker choices outnumber every other play.
Play RandomPlay(const std::vector<Play>& plays, Random& random) {
  // `plays` must not be empty, because Below needs a positive bound. Each kind is listed once, so
  // one bomb among fifty airplanes is picked half the time.
  std::vector<PlayKind> kinds;
  for (const Play& play : plays) {
    if (std::find(kinds.begin(), kinds.end(), play.type.kind) == kinds.end()) {
      kinds.push_back(play.type.kind);
    }
  }
  const PlayKind kind = kinds[random.Below(static_cast<int>(kinds.size()))];
  std::vector<const Play*> of_kind;
  for (const Play& play : plays) {
    if (play.type.kind == kind) of_kind.push_back(&play);
  }
  return *of_kind[random.Below(static_cast<int>(of_kind.size()))];
}

// The two seats that are not the landlord play together, so the landlord itself never gets true
// here.
bool PartnerPlayedLast(const TableView& view) {
  return view.seat != view.landlord && view.last_player != view.landlord;
}

std::optional<Play> Lead(PlayerStyle style, const std::vector<Play>& plays, Random& random) {
  switch (style) {
    case PlayerStyle::kShedder:
      if (auto play = Best(plays, LongerPlay, false)) return play;
      return Best(plays, LowerPlay, true);
    case PlayerStyle::kCautious:
      if (auto play = Best(plays, LowerPlay, false)) return play;
      return Best(plays, LowerPlay, true);
    case PlayerStyle::kRandom:
      return RandomPlay(plays, random);
  }
  return std::nullopt;
}

std::optional<Play> Follow(PlayerStyle style, const std::vector<Play>& beating,
                           const TableView& view, Random& random) {
  if (beating.empty()) return std::nullopt;
  // Below, the cautious style uses this count only after the partner test, so there it belongs to
  // an opponent.
  const int opponent_left = view.cards_left[view.last_player];
  switch (style) {
    case PlayerStyle::kShedder:
      if (PartnerPlayedLast(view)) return std::nullopt;
      if (auto play = Best(beating, LowerPlay, false)) return play;
      return Best(beating, LowerPlay, true);
    case PlayerStyle::kCautious: {
      if (PartnerPlayedLast(view)) return std::nullopt;
      std::optional<Play> play = Best(beating, LowerPlay, false);
      // A main group below 2 is played freely, but 2s and jokers wait until the opponent is down
      // to 5 cards and bombs until 4. Against 5 cards a lone 2 may go, yet a bomb is still held
      // back.
      if (play && (play->type.low < kTwoRank || opponent_left <= 5)) return play;
      if (opponent_left <= 4) return Best(beating, LowerPlay, true);
      return std::nullopt;
    }
    case PlayerStyle::kRandom:
      // The draw for a pass happens only when some play could follow, and comes before the draws
      // for the play.
      if (random.Chance(1, 3)) return std::nullopt;
      return RandomPlay(beating, random);
  }
  return std::nullopt;
}

}  // namespace

std::string_view PlayerStyleName(PlayerStyle style) {
  switch (style) {
    case PlayerStyle::kShedder:
      return "shedder";
    case PlayerStyle::kCautious:
      return "cautious";
    case PlayerStyle::kRandom:
      return "random";
  }
  return "?";
}

std::optional<Play> ChoosePlay(PlayerStyle style, const RankCounts& hand, const TableView& view,
                               Random& random) {
  const std::vector<Play> plays =
      view.to_beat ? PlaysThatBeat(hand, *view.to_beat) : LegalPlays(hand);
  // Every style goes out when one play empties its hand.
  for (const Play& play : plays) {
    // This runs before the style rules, so a farmer goes out even over its partner's play, and a
    // cautious player does so with a bomb.
    if (play.CardCount() == hand.Total()) return play;
  }
  if (!view.to_beat) return Lead(style, plays, random);
  return Follow(style, plays, view, random);
}

}  // namespace ddzsim
