#include "offline/deal_recorder.h"

namespace ddz {

DealRecorder::DealRecorder(Tracker& tracker, std::function<std::int64_t()> now)
    : tracker_(tracker), now_(std::move(now)) {
  tracker_.SetDealStartObserver([this](const DealModel&) { open_since_ = now_(); });
  tracker_.SetResetObserver([this](const DealModel& model, ResetReason reason) {
    if (open_since_) Close(model, DealEndOf(reason));
  });
}

void DealRecorder::Finish() {
  if (open_since_) Close(tracker_.model(), DealEnd::kInputEnd);
}

void DealRecorder::Close(const DealModel& model, DealEnd end) {
  DealReport report = ReportOf(model);
  report.start_ms = *open_since_;
  report.end_ms = now_();
  report.end = end;
  open_since_.reset();
  reports_.push_back(std::move(report));
  if (on_deal_) on_deal_(reports_.back());
}

}  // namespace ddz
