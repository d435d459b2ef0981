/*
 * Builds a running counter on fakes: the constructor wires clock, backend, settings and companions
 * into the app, attaches the host and loads, so a rig is past its start once built. Tests then act
 * through the pointer helpers, which go through PlaceCursor first so that the cursor and the event
 * agree, and read the result from the app's own scene.
 */
#include "counter_app_rig.h"

#include "recognition/client_layout.h"

namespace ddz::testing {

void RecordingCompanions::UnloadAll() {
  calls.push_back("UnloadAll");
  // The history window saves its place, then the replay window.
  if (settings) {
    settings->Write(SettingsRecord::kHistoryWindow, {1, 2});
    settings->Write(SettingsRecord::kReplayWindow, {3, 4});
  }
}

// The initialisers rely on the header's member order: memory_settings before the reference that
// may bind to it, and app before scene. The host is declared after app, so it can only be attached
// in the body, and that comes before Load, which places and shows the window.
CounterAppRig::CounterAppRig(SettingsStore* store)
    : settings(store ? *store : memory_settings),
      backend([this] { return clock.Now(); }),
      app(backend, settings, companions, [this] { ++quits; }),
      scene(app.main_window().scene()) {
  app.main_window().AttachHost(host);
  app.AddTimersTo(clock);
  app.Load();
}

void CounterAppRig::ShowGameWindow() {
  backend.ShowGameWindow(kClient153.caption, {175, 8, 175 + 1006, 8 + 629});
}

void CounterAppRig::PlaceCursor(scene::Point p) {
  host.cursor = {host.position.x + p.x, host.position.y + p.y};
}

void CounterAppRig::MoveTo(scene::Point p) {
  PlaceCursor(p);
  app.main_window().OnMouseMove(p);
}

void CounterAppRig::Press(scene::Point p) {
  PlaceCursor(p);
  app.main_window().OnPress(p);
}

void CounterAppRig::Release(scene::Point p) {
  PlaceCursor(p);
  app.main_window().OnRelease(p);
}

bool CounterAppRig::Shown(const char* name, int index) const {
  return scene.image(scene.Get(name, index)).shown;
}

scene::PictureId CounterAppRig::PictureOf(const char* name, int index) const {
  return scene.image(scene.Get(name, index)).picture;
}

scene::Point CounterAppRig::PosOf(const char* name, int index) const {
  return scene.image(scene.Get(name, index)).pos;
}

}  // namespace ddz::testing
