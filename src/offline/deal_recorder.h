// Writes down every deal a tracker begins (its table recognised and face-up card read), as the
// model stood just before the reset that ended it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/tracker.h"
#include "insight/infer.h"
#include "offline/deal_report.h"

namespace ddz {

class DealRecorder {
 public:
  // `now` tells the time in milliseconds for the reports' start and end. The recorder holds the
  // tracker's reset and deal-start observers.
  DealRecorder(Tracker& tracker, std::function<std::int64_t()> now);

  // Also writes down, after every turn logged, the opponents' figures as the model then gives
  // them, kept with the reported turns. Holds the tracker's turn-logged observer.
  void RecordInsight();

  // Ends an open deal at the end of the input, with the state the model holds now.
  void Finish(DealEnd end = DealEnd::kInputEnd);

  const std::vector<DealReport>& reports() const { return reports_; }
  // Told of each deal as it begins, and as it ends.
  void SetOnDealStart(std::function<void(const DealModel&)> on_start) {
    on_start_ = std::move(on_start);
  }
  void SetOnDeal(std::function<void(const DealReport&)> on_deal) { on_deal_ = std::move(on_deal); }
  // Hands each deal to the on-deal observer and keeps none: a program that runs all evening
  // does not hold every deal it followed.
  void KeepNoReports() { keep_reports_ = false; }

 private:
  void Close(const DealModel& model, DealEnd end);

  Tracker& tracker_;
  std::function<std::int64_t()> now_;
  std::optional<std::int64_t> open_since_;
  bool record_insight_ = false;
  // The open deal's figures by turn-log index.
  std::vector<std::optional<Insight>> figures_;
  std::vector<DealReport> reports_;
  bool keep_reports_ = true;
  std::function<void(const DealModel&)> on_start_;
  std::function<void(const DealReport&)> on_deal_;
};

}  // namespace ddz
