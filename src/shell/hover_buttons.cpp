/*
 * Drives the button faces from a polled cursor, with PressedButton as the state OnTick acts on. At
 * 0 a tick updates the hover faces; at a bound button's code it follows that button's pressed
 * face; at the body code it changes no face. OnBodyMove starts the timer, and a tick at 0 stops it
 * once the cursor has left the window's zone.
 */
#include "shell/hover_buttons.h"

namespace ddz {

bool InZone(const HoverZone& zone, scene::Point window, scene::Point cursor) {
  // The edges themselves are outside: with X1 = 10, X2 = 39 and the window at x = 100, cursor x
  // counts from 111 to 138.
  return window.x + zone.X1 < cursor.x && cursor.x < window.x + zone.X2 &&
         window.y + zone.Y1 < cursor.y && cursor.y < window.y + zone.Y2;
}

HoverButtons::HoverButtons(scene::Scene& scene, const WindowZones& zones)
    : tmrPOS{zones.interval_ms, false}, scene_(scene), zones_(zones) {}

void HoverButtons::Bind(int code, std::optional<scene::ImageId> hover_face,
                        scene::ImageId pressed_face, std::optional<scene::ImageId> normal_face) {
  for (const ButtonZone& b : zones_.buttons) {
    if (b.code == code) {
      buttons_.push_back({code, b.zone, hover_face, pressed_face, normal_face});
      return;
    }
  }
}

std::optional<int> HoverButtons::ButtonOfFace(scene::ImageId image) const {
  for (const Button& b : buttons_) {
    if (b.hover_face == image || b.pressed_face == image || b.normal_face == image) return b.code;
  }
  return std::nullopt;
}

void HoverButtons::OnBodyMove() {
  tmrPOS.enabled = true;
  PressedButton = 0;
}

void HoverButtons::OnBodyPress() {
  PressedButton = zones_.body_code;
  if (host_) host_->StartDrag();
}

bool HoverButtons::CursorIn(const HoverZone& zone) const {
  if (!host_) return false;
  return InZone(zone, host_->Position(), host_->CursorPos());
}

void HoverButtons::OnTick() {
  if (!host_) return;
  const scene::Point window = host_->Position();
  const scene::Point cursor = host_->CursorPos();
  if (PressedButton == 0) {
    for (const Button& b : buttons_) {
      if (b.hover_face) scene_.SetShown(*b.hover_face, InZone(b.zone, window, cursor));
    }
    // Follows the loop so that the tick which finds the cursor gone hides the hover faces before
    // it stops the timer.
    tmrPOS.enabled = InZone(zones_.whole, window, cursor);
    return;
  }
  const Button* held = Find(PressedButton);
  if (!held) return;  // a drag of the body: nothing to follow
  const bool in = InZone(held->zone, window, cursor);
  scene_.SetShown(held->pressed_face, in);
  if (held->normal_face) scene_.SetShown(*held->normal_face, !in);
}

const HoverButtons::Button* HoverButtons::Find(int code) const {
  for (const Button& b : buttons_) {
    if (b.code == code) return &b;
  }
  return nullptr;
}

}  // namespace ddz
