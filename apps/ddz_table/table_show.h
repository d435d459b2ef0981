// The stand-in's show: seeded deals one after another, each as its timeline of table scenes,
// after a short idle lead-in so that a counter started beside it finds the window first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/table_scene.h"
#include "sim/timeline.h"
#include "sim/truth.h"

namespace ddztable {

inline constexpr std::int64_t kLeadInMs = 2000;

struct ShownScene {
  std::int64_t at_ms = 0;  // from the show's start, at normal speed
  ddzsim::TableScene scene;
};

class TableShow {
 public:
  // Deals of seeds first, first + 1, ...; `deals` of them, or on for ever without a count. With
  // `draw_ms_per_card`, the own hand and each play are painted card by card.
  TableShow(std::uint64_t first_seed, std::optional<int> deals, int draw_ms_per_card = 0);

  // The next scene, or nothing once the last deal's closing scene has been given.
  std::optional<ShownScene> Next();
  // When the show ends: the time the last deal's closing scene is over. Meaningful once Next has
  // returned nothing.
  std::int64_t end_ms() const { return next_deal_ms_; }

  // The first deal stops after its first `turns` turns: Next gives nothing more and held() is set.
  void HoldAfterTurns(int turns) { hold_after_turns_ = turns; }
  bool held() const { return held_; }

  // The first deal's turn `turn` (counted from 1) is drawn with one card changed so that it breaks
  // the rules (see ddzsim::BrokenPlay); the truth keeps what was played. Returns a line for the
  // user saying what is drawn, or why that turn is left as played. Call before the first Next.
  std::string MisreadFirstDeal(int turn);

  // What a correct counter must report, for every deal begun so far.
  const std::vector<ddzsim::Truth>& truths() const { return truths_; }
  int deals_begun() const { return static_cast<int>(truths_.size()); }

 private:
  bool StartNextDeal();

  std::uint64_t next_seed_;
  std::optional<int> deals_;
  bool lead_in_given_ = false;
  std::vector<ddzsim::TimedScene> current_;
  std::size_t position_ = 0;
  std::int64_t deal_start_ms_ = 0;
  std::int64_t next_deal_ms_ = kLeadInMs;
  std::vector<ddzsim::Truth> truths_;
  ddzsim::TimelineTimes times_;
  std::optional<int> hold_after_turns_;
  bool held_ = false;
  std::size_t misread_turn_ = 0;  // from 0
  std::optional<std::vector<ddzsim::Card>> misread_cards_;
};

}  // namespace ddztable
