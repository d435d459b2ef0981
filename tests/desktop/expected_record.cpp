/*
 * Builds the scenes that screenshots are compared with by driving the record and replay window
 * classes directly, with callbacks that do nothing. Each window is loaded before it is given deals
 * to show, and its scene is returned by value, so the result outlives the local window.
 */
#include "expected_record.h"

#include <ctime>

#include "game/deal_model.h"
#include "journal/deal_model_of.h"
#include "journal/local_time.h"
#include "record_window/record_scene.h"
#include "record_window/record_window.h"
#include "replay/replay_window.h"

namespace ddz::testing {
namespace {

class NoActions : public hover::CloseRequests, public record_window::PastDeals {
 public:
  void CloseWindow(hover::SkinnedWindow& /*window*/) override {}
  bool ReplayPastDeal(std::size_t /*index*/, std::string& /*error*/) override { return false; }
};

}  // namespace

scene::Scene RecordShowing(const journal::RecordBook& book) {
  NoActions actions;
  record_window::RecordWindow window(actions, actions);
  window.Load();
  window.ShowRecord(book.deals(), book.StatisticsFor(journal::LocalDay(std::time(nullptr))),
                    book.skipped(), book.more_skipped());
  return window.scene();
}

bool RecordFigureCell(const scene::SceneImage& image) {
  using namespace record_window;
  // A cell whose name is not in this list is left out of the comparison, so a new figure is
  // checked only once its name is added here.
  for (const char* name : {kImgStat, kImgTime, kImgRole, kImgResult, kImgBase, kImgRowWarning,
                           kImgNote, kImgSkipped, kImgNoteEnd}) {
    if (image.name == name) return true;
  }
  return false;
}

scene::Scene PastDealCaughtUp(const journal::JournalDeal& past, int steps_back) {
  NoActions actions;
  replay::ReplayWindow window(actions);
  const DealModel live;
  const DealModel shown = journal::DealModelOf(past);
  window.SetDeal(live);
  window.Load();
  // The ticks are called directly instead of waited for. The loop ends when the window disables
  // its own timer, so the steps back start from the last state replayed.
  window.ShowPastDeal(shown);
  while (window.tmrShow.enabled) window.OnShowTick();
  for (int i = 0; i < steps_back; ++i) window.StepBack();
  return window.scene();
}

}  // namespace ddz::testing
