/*
 * FollowSeeds drives the comparison: PlaySeeds lays the deals end to end on one timeline and keeps
 * each one's truth and start time, and the tracker turns that timeline into reports. Reports are
 * then handed to deals by start time, and an empty text from Differences makes a deal a match.
 * Pictures are rendered through callbacks stored in the timeline, so each callback must own its
 * scene.
 */
#include "deal_comparison.h"

#include <sstream>

#include "offline/offline_run.h"
#include "sim/renderer.h"
#include "sim/timeline.h"

namespace ddz::exactness {
namespace {

// The first deal starts once the counter's search (every second) has found the window.
constexpr std::int64_t kFirstDealMs = 1500;

std::shared_ptr<const platform::Picture> Render(const ddzsim::TableScene& scene) {
  ddzsim::Image image;
  ddzsim::RenderTable(scene, image);
  return std::make_shared<const platform::Picture>(image.width, image.height,
                                                   std::move(image.bgra));
}

// Each value is followed by a space: {4} and {4, 5} give "[4 ] vs [4 5 ]".
template <typename A, typename B>
std::string Listed(const A& a, const B& b) {
  std::ostringstream out;
  out << "[";
  for (auto x : a) out << x << " ";
  out << "] vs [";
  for (auto x : b) out << x << " ";
  out << "]";
  return out.str();
}

}  // namespace

SeededDeals PlaySeeds(std::uint64_t first, int count, int draw_ms_per_card, int stall_ms) {
  SeededDeals deals;
  ddzsim::TimelineTimes times;
  times.draw_ms_per_card = draw_ms_per_card;
  times.stall_ms = stall_ms;
  std::int64_t start = kFirstDealMs;
  for (int i = 0; i < count; ++i) {
    const ddzsim::GameRecord game = ddzsim::PlayGame(first + static_cast<std::uint64_t>(i));
    deals.truths.push_back(ddzsim::TruthOf(game));
    deals.starts.push_back(start);
    for (ddzsim::TimedScene& timed : ddzsim::DealTimeline(game, times)) {
      // The scene is moved into the callback because the vector it came from is gone before the
      // timeline is followed.
      deals.timeline.ShowMade(start + timed.at_ms,
                              [scene = std::move(timed.scene)] { return Render(scene); });
    }
    // The length must come from the same times as the scenes above, or the next deal would overlap
    // this one or leave a gap.
    start += ddzsim::TimelineLength(game, times);
  }
  deals.end_ms = start;
  return deals;
}

std::string Differences(const DealReport& r, const ddzsim::Truth& t) {
  std::ostringstream out;
  if (DealEndName(r.end) != t.end) out << "end " << DealEndName(r.end) << " vs " << t.end << "\n";
  // A report without a landlord differs from every truth and is printed as -1.
  if (r.landlord != std::optional<int>(t.landlord)) {
    out << "landlord " << (r.landlord ? *r.landlord : -1) << " vs " << t.landlord << "\n";
  }
  if (r.face_up != t.face_up) out << "face_up " << r.face_up << " vs " << t.face_up << "\n";
  for (std::size_t i = 0; i < 3; ++i) {
    if (r.base[i] != t.base[i]) out << "base " << Listed(r.base, t.base) << "\n";
  }
  if (r.cards_left != t.cards_left)
    out << "cards_left " << Listed(r.cards_left, t.cards_left) << "\n";
  if (r.unseen != t.unseen) out << "unseen " << Listed(r.unseen, t.unseen) << "\n";
  // Going to the longer length brings a missing or extra turn to light: with 3 turns against 5,
  // turns 0 to 2 are compared and n = 3 reports the counts.
  const std::size_t turns = std::max(r.turns.size(), t.turns.size());
  for (std::size_t n = 0; n < turns; ++n) {
    if (n >= r.turns.size() || n >= t.turns.size()) {
      out << "turns " << r.turns.size() << " vs " << t.turns.size() << "\n";
      break;
    }
    const ReportedTurn& a = r.turns[n];
    const ddzsim::TruthTurn& b = t.turns[n];
    // Only the first differing turn is listed. Ranks 3 4 read for a played 3 3 by seat 2 give
    // "turn 0: seat 2 [3 4 ] vs [3 3 ] vs seat 2".
    if (a.seat != b.seat || a.pass != b.pass || a.ranks != b.ranks) {
      out << "turn " << n << ": seat " << a.seat << (a.pass ? " pass " : " ")
          << Listed(a.ranks, b.ranks) << " vs seat " << b.seat << (b.pass ? " pass" : "") << "\n";
      break;
    }
  }
  return out.str();
}

Outcome FollowSeeds(std::uint64_t first, int count, int draw_ms_per_card, int stall_ms) {
  SeededDeals deals = PlaySeeds(first, count, draw_ms_per_card, stall_ms);
  OfflineRun run;
  run.client = {ddzsim::kClientWidth, ddzsim::kClientHeight};
  run.end_ms = deals.end_ms;
  // Only the timeline is moved out; the truths, starts and end time are still read below.
  const std::vector<DealReport> followed = TrackTimeline(std::move(deals.timeline), run);
  Outcome outcome;
  outcome.deals = count;
  std::size_t next = 0;  // the followed deals come in time order
  for (std::size_t i = 0; i < deals.truths.size(); ++i) {
    // A deal's span ends where the next one starts, and the last deal's at the end of the
    // timeline.
    const std::int64_t until = i + 1 < deals.starts.size() ? deals.starts[i + 1] : deals.end_ms;
    // Every deal the counter began while this deal's pictures were up.
    std::vector<const DealReport*> mine;
    while (next < followed.size() && followed[next].start_ms < until)
      mine.push_back(&followed[next++]);
    std::string diff;
    // No report, or a deal split into two, is a mismatch whatever the reports hold.
    if (mine.size() != 1) {
      diff = std::to_string(mine.size()) + " deals followed where one was shown\n";
    } else {
      diff = Differences(*mine[0], deals.truths[i]);
    }
    // An empty text also means there is exactly one report, so mine[0] exists here.
    if (diff.empty()) {
      ++outcome.matched;
      for (const guard::Warning& w : mine[0]->warnings) {
        ++outcome.warnings;
        // Warnings past the fifth are still counted; only their texts are left out.
        if (outcome.false_alarms.size() >= 5) continue;
        outcome.false_alarms.push_back("seed " + std::to_string(first + i) + ": turn " +
                                       std::to_string(w.turn) + " " + guard::CheckName(w.check) +
                                       ": " + w.detail + "\n");
      }
    } else if (outcome.mismatches.size() < 5) {
      outcome.mismatches.push_back("seed " + std::to_string(first + i) + ": " + diff);
    }
  }
  return outcome;
}

}  // namespace ddz::exactness
