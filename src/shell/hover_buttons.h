// The hover and press behaviour every window of the counter shares. A polling timer runs while
// the cursor is over the window and shows each button's hover face while the cursor is in its
// zone; a press on a shown face holds the button and its pressed face follows the cursor in and
// out of the zone; a press on the window's body starts a drag.
#pragma once

#include <optional>

#include "clock/timer.h"
#include "scene/scene.h"
#include "scene/window_host.h"
#include "shell/hover_zones.h"

namespace ddz {

// True when `cursor` (screen pixels) lies strictly inside `zone` of a window whose top-left
// corner is at `window`.
bool InZone(const HoverZone& zone, scene::Point window, scene::Point cursor);

class HoverButtons {
 public:
  HoverButtons(scene::Scene& scene, const WindowZones& zones);

  // The faces of button `code`: its hover face (none for a button without one), its pressed face
  // and, for a button whose normal face is an image, that image (shown exactly while the pressed
  // face is not).
  void Bind(int code, std::optional<scene::ImageId> hover_face, scene::ImageId pressed_face,
            std::optional<scene::ImageId> normal_face = std::nullopt);
  void AttachHost(scene::WindowHost& host) { host_ = &host; }

  Timer tmrPOS;
  int PressedButton = 0;

  bool HoldingButton() const { return PressedButton != 0 && PressedButton != zones_.body_code; }
  // The button whose face `image` is, if it is one.
  std::optional<int> ButtonOfFace(scene::ImageId image) const;

  // The cursor moved over the window's body.
  void OnBodyMove();
  // A press on the body or on a passive image: the window is dragged.
  void OnBodyPress();
  // A press on a shown face of button `code`.
  void OnFacePress(int code) { PressedButton = code; }
  // The release of a held button: the press is over.
  void EndPress() { PressedButton = 0; }
  void OnTick();

  bool CursorIn(const HoverZone& zone) const;

 private:
  struct Button {
    int code = 0;
    HoverZone zone;
    std::optional<scene::ImageId> hover_face;
    scene::ImageId pressed_face = 0;
    std::optional<scene::ImageId> normal_face;
  };
  const Button* Find(int code) const;

  scene::Scene& scene_;
  const WindowZones& zones_;
  scene::WindowHost* host_ = nullptr;
  std::vector<Button> buttons_;
};

}  // namespace ddz
