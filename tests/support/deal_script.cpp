#include "deal_script.h"

namespace ddz::testing {

std::vector<Picture> StartPictures(const DealScript& script) {
  std::vector<Picture> states;
  states.push_back(
      TablePicture(kClient153.client_size.width, kClient153.client_size.height, {128, 128, 128})
          .picture());  // idle
  TablePicture table;
  table.Table().FaceUp(script.face_up);
  states.push_back(table.picture());
  table.TurnMark(script.first_turn);
  states.push_back(table.picture());
  table.BaseCards(script.base);
  table.FaceUp(script.face_up);  // the face-up card lies over the base cards
  states.push_back(table.picture());
  table.LandlordMark(script.landlord);
  states.push_back(table.picture());
  table.OwnHand(script.own_hand, script.landlord == 0);
  states.push_back(table.picture());
  return states;
}

Picture TurnPicture(const DealScript& script, std::size_t t) {
  const ScriptTurn& turn = script.turns.at(t);
  TablePicture table;
  if (turn.cards.empty()) {
    table.PassMark(turn.seat);
  } else {
    table.Play(turn.seat, turn.cards);
  }
  return table.picture();
}

void PlayStart(TrackerRig& rig, const DealScript& script) {
  PlayStart(rig.clock, rig.backend, script);
}

void PlayStart(VirtualClock& clock, platform::PictureBackend& backend, const DealScript& script) {
  for (const Picture& p : StartPictures(script)) {
    backend.timeline().Show(clock.Now(), p);
    clock.Advance(kStartStateMs);
  }
}

std::vector<std::pair<std::int64_t, Picture>> TimedPictures(const DealScript& script,
                                                            std::int64_t start_ms,
                                                            std::int64_t* end_ms) {
  std::vector<std::pair<std::int64_t, Picture>> timed;
  std::int64_t at = start_ms;
  const auto add = [&](Picture p, int ms) {
    timed.emplace_back(at, std::move(p));
    at += ms;
  };
  for (Picture& p : StartPictures(script)) add(std::move(p), kStartStateMs);
  for (std::size_t t = 0; t < script.turns.size(); ++t) {
    add(TurnPicture(script, t), t + 1 == script.turns.size() ? kLastTurnMs : kTurnMs);
  }
  if (script.end_screen) add(TablePicture().GameEnd().picture(), kStartStateMs);
  add(TablePicture(kClient153.client_size.width, kClient153.client_size.height, {128, 128, 128})
          .picture(),
      kStartStateMs);
  if (end_ms != nullptr) *end_ms = at;
  return timed;
}

void PlayScript(TrackerRig& rig, const DealScript& script) {
  PlayScript(rig.clock, rig.backend, script);
}

void PlayScript(VirtualClock& clock, platform::PictureBackend& backend, const DealScript& script) {
  const std::int64_t start = clock.Now();
  std::int64_t end = 0;
  for (auto& [at, picture] : TimedPictures(script, start, &end)) {
    backend.timeline().Show(at, std::move(picture));
  }
  clock.AdvanceTo(end);
}

}  // namespace ddz::testing
