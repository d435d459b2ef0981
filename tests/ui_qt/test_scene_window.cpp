/*
 * Builds a fixed scene for host tests and logs the input it receives. The handlers all go through
 * Record, which stores an event before calling the callback, so a callback can already find it in
 * the list.
 */
#include "test_scene_window.h"

namespace ddz::ui::test {

using scene::Art;

TestSceneWindow::TestSceneWindow() : scene_({161, 634}, {Art::kMainSkin, 0}) {
  card = scene_.Add("imgCard", 1, {10, 20}, {Art::kCardFace, 5}, true);
  grey_over_card = scene_.Add("imgGrey", 1, {30, 50}, {Art::kCardFaceGrey, 9}, true);
  light = scene_.Add("imgLight", 3, {120, 30}, {Art::kLight, 1}, true);
  star = scene_.Add("imgStar", 0, {100, 100}, {Art::kStar, 0}, true);
  hidden_rank = scene_.Add("imgRank", 4, {20, 200}, {Art::kRankFace, 4}, false);
  // Only ten rows of the 634-high scene lie below y 624, so the bottom edge cuts this picture.
  edge_count = scene_.Add("imgCount", 7, {70, 624}, {Art::kCount, 7}, true);
  hotspot = scene_.Add("imgZone", 0, {120, 300}, {}, true, {30, 30});
  scene_.SetTooltip(card, "five of clubs");
  scene_.SetTooltip(grey_over_card, "nine, played");
  scene_.SetTooltip(light, "<b>3</b> left");
  scene_.SetTooltip(hidden_rank, "never seen");
  scene_.SetTooltip(hotspot, "a zone");
}

void TestSceneWindow::OnPress(scene::Point p) {
  Record(EventKind::kPress, p);
  // A null host means presses are only recorded.
  if (drag_host != nullptr && !scene_.TopmostAt(p)) drag_host->StartDrag();
}

void TestSceneWindow::Record(EventKind kind, scene::Point p) {
  events.push_back({kind, p});
  if (on_event) on_event(kind);
}

}  // namespace ddz::ui::test
