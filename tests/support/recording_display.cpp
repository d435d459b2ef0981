#include "recording_display.h"

namespace ddz::testing {
namespace {

std::string Call(const char* name, int a, int b) {
  return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

const char* LightName(Light light) {
  switch (light) {
    case Light::kOff:
      return "off";
    case Light::kRed:
      return "red";
    case Light::kYellow:
      return "yellow";
  }
  return "?";
}

}  // namespace

void RecordingDisplay::ShowKnownCard(int slot, CardCode code) {
  calls.push_back(Call("ShowKnownCard", slot, code));
}
void RecordingDisplay::GreyKnownCard(int slot, CardCode code) {
  calls.push_back(Call("GreyKnownCard", slot, code));
}
void RecordingDisplay::ShowSeatCount(int seat, int count) {
  calls.push_back(Call("ShowSeatCount", seat, count));
}
void RecordingDisplay::HideBoardCard(CardCode code) {
  calls.push_back("HideBoardCard(" + std::to_string(code) + ")");
}
void RecordingDisplay::SetLight(CardRank rank, Light light) {
  calls.push_back("SetLight(" + std::to_string(rank) + "," + LightName(light) + ")");
}
void RecordingDisplay::ShowFirstTurn(int seat) {
  calls.push_back("ShowFirstTurn(" + std::to_string(seat) + ")");
}

std::vector<std::string> RecordingDisplay::Matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  }
  return out;
}

}  // namespace ddz::testing
