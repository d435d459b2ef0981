#include "deal_script.h"

namespace ddz::testing {

std::vector<Picture> StartPictures(const DealScript& script) {
  std::vector<Picture> states;
  states.push_back(TablePicture(1000, 600, {128, 128, 128}).picture());  // idle
  TablePicture table;
  table.Table().FaceUp(script.face_up);
  states.push_back(table.picture());
  table.TurnMark(script.first_turn);
  states.push_back(table.picture());
  table.BaseCards(script.base);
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
  for (const Picture& p : StartPictures(script)) rig.Show(p, kStartStateMs);
}

void PlayScript(TrackerRig& rig, const DealScript& script) {
  PlayStart(rig, script);
  for (std::size_t t = 0; t < script.turns.size(); ++t) {
    rig.Show(TurnPicture(script, t), t + 1 == script.turns.size() ? kLastTurnMs : kTurnMs);
  }
  if (script.end_screen) rig.Show(TablePicture().GameEnd().picture(), kStartStateMs);
  rig.Show(TablePicture(1000, 600, {128, 128, 128}).picture(), kStartStateMs);
}

}  // namespace ddz::testing
