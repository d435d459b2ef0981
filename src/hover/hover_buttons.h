// The hover and press state every window of the counter shares. A polling timer runs while the
// cursor moves over the window and shows each button's hover face while the cursor is in its
// zone; a press on a shown face holds the button and its pressed face follows the cursor in and
// out of the zone; a press on the window's body starts a drag. The timer rests while the cursor
// does: the next move over the window, or the pointer's leaving it, starts it again.
#pragma once

#include <optional>
#include <vector>

#include "clock/timer.h"
#include "layout/button_place.h"
#include "scene/scene.h"
#include "scene/window_host.h"

namespace ddz::hover {

// The images that show a button.
struct ButtonFaces {
  // Shown by the hover ticks while the cursor is over the button; none for a button without one.
  std::optional<scene::ImageId> hover{};
  scene::ImageId pressed = 0;
  // For a button whose normal face is an image: shown exactly while the pressed face is not.
  std::optional<scene::ImageId> normal{};
  // The window shows and hides the hover face itself (a place two buttons share); it still takes
  // presses.
  bool window_shows_hover = false;
};

class HoverButtons {
 public:
  HoverButtons(scene::Scene& scene, const layout::HoverTable& table);

  // The faces of button `code` of the window's table.
  void Bind(int code, const ButtonFaces& faces);
  void AttachHost(scene::WindowHost& host) { host_ = &host; }

  Timer tmrPOS;
  int PressedButton = 0;

  int BodyCode() const { return table_.body_code; }
  bool HoldingButton() const { return PressedButton != 0 && PressedButton != table_.body_code; }
  // The button whose hover, pressed or normal face `image` is, if it is one.
  std::optional<int> ButtonOfFace(scene::ImageId image) const;
  const ButtonFaces* FacesOf(int code) const;

  // The cursor moved over the window's body.
  void OnBodyMove();
  // The pointer left the window's rectangle, however it did: the ticks run until one finds it
  // off the whole-window zone, which hides the hover faces.
  void OnPointerLeave();
  // A press on the body or on a passive image: the window is dragged.
  void OnBodyPress();
  // A press on a face of button `code`. The ticks that follow the held button run from now, also
  // for a face that shows without a hover tick before it.
  void OnFacePress(int code);
  // The press is over; no button is held.
  void EndPress() { PressedButton = 0; }
  // No press held, the ticks off, nothing remembered of the cursor.
  void Reset();
  void OnTick();

  // Whether the cursor is in `zone`. While the ticks are off the display is not asked: the
  // cursor is either off the window (no move over it since a tick found it elsewhere) or resting
  // where the last tick saw it.
  bool CursorIn(const layout::HoverZone& zone) const;
  // Whether the cursor is over the window as far as the ticks know: they run, or they rest with
  // it inside.
  bool PointerInside() const { return tmrPOS.enabled || resting_; }

 private:
  struct Button {
    int code = 0;
    layout::HoverZone zone;
    ButtonFaces faces;
  };
  const Button* Find(int code) const;

  scene::Scene& scene_;
  const layout::HoverTable& table_;
  scene::WindowHost* host_ = nullptr;
  std::vector<Button> buttons_;
  // Where the last tick saw the cursor, since the last move over the window.
  std::optional<scene::Point> last_cursor_;
  // The ticks stopped with the cursor inside, where `last_cursor_` says.
  bool resting_ = false;
  // The pointer has left the window's rectangle since its last move over it: the cursor may be
  // in the whole-window zone's part outside the window, where no move reaches the window, so the
  // ticks do not rest.
  bool left_ = false;
};

}  // namespace ddz::hover
