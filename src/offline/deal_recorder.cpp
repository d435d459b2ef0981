/*
 * Turns tracker callbacks into deal reports. A deal start sets open_since_, which marks the deal
 * as open until Close builds its report and clears it; resets and Finish do nothing while it is
 * empty.
 */
#include "offline/deal_recorder.h"

#include "insight/snapshot.h"

namespace ddz {

DealRecorder::DealRecorder(Tracker& tracker, std::function<std::int64_t()> now)
    : tracker_(tracker), now_(std::move(now)) {
  tracker_.SetDealStartObserver([this](const DealModel& model) {
    open_since_ = now_();
    figures_.clear();
    if (on_start_) on_start_(model);
  });
  tracker_.SetResetObserver([this](const DealModel& model, DealEnd reason) {
    if (open_since_) Close(model, reason);
  });
}

void DealRecorder::RecordInsight() {
  record_insight_ = true;
  tracker_.SetTurnLoggedObserver([this](const DealModel& model, int turn) {
    if (!open_since_ || turn < 0) return;
    const auto n = static_cast<std::size_t>(turn);
    // Grows to the turn's index, so turns without figures stay empty: turn 3 arriving first makes
    // four entries, 0 to 2 blank.
    if (figures_.size() <= n) figures_.resize(n + 1);
    figures_[n] = Infer(SnapshotOf(model));
  });
}

void DealRecorder::Finish(DealEnd end) {
  if (open_since_) Close(tracker_.model(), end);
}

void DealRecorder::Close(const DealModel& model, DealEnd end) {
  DealReport report = ReportOf(model);
  report.start_ms = *open_since_;
  report.end_ms = now_();
  report.end = end;
  if (record_insight_) {
    report.has_insight = true;
    for (std::size_t n = 0; n < report.turns.size() && n < figures_.size(); ++n) {
      report.turns[n].insight = std::move(figures_[n]);
    }
  }
  // The deal is already closed when on_deal_ runs; the report is moved away only after that call.
  open_since_.reset();
  figures_.clear();
  if (on_deal_) on_deal_(report);
  if (keep_reports_) reports_.push_back(std::move(report));
}

}  // namespace ddz
