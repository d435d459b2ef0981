#include "hover/hover_buttons.h"

namespace ddz::hover {

HoverButtons::HoverButtons(scene::Scene& scene, const layout::HoverTable& table)
    : tmrPOS{table.interval_ms, false}, scene_(scene), table_(table) {}

void HoverButtons::Bind(int code, const ButtonFaces& faces) {
  if (const layout::ButtonPlace* place = layout::FindButton(table_.buttons, code)) {
    buttons_.push_back({code, place->zone, faces});
  }
}

std::optional<int> HoverButtons::ButtonOfFace(scene::ImageId image) const {
  for (const Button& b : buttons_) {
    if (b.faces.hover == image || b.faces.pressed == image || b.faces.normal == image) {
      return b.code;
    }
  }
  return std::nullopt;
}

const ButtonFaces* HoverButtons::FacesOf(int code) const {
  const Button* b = Find(code);
  return b ? &b->faces : nullptr;
}

void HoverButtons::OnBodyMove() {
  tmrPOS.enabled = true;
  PressedButton = 0;
  last_cursor_.reset();
  resting_ = false;
  left_ = false;
}

void HoverButtons::OnPointerLeave() {
  left_ = true;
  last_cursor_.reset();
  if (resting_) {
    resting_ = false;
    tmrPOS.enabled = true;
  }
}

void HoverButtons::Reset() {
  PressedButton = 0;
  tmrPOS.enabled = false;
  last_cursor_.reset();
  resting_ = false;
  left_ = false;
}

void HoverButtons::OnBodyPress() {
  PressedButton = table_.body_code;
  if (host_) host_->StartDrag();
}

void HoverButtons::OnFacePress(int code) {
  PressedButton = code;
  tmrPOS.enabled = true;
}

bool HoverButtons::CursorIn(const layout::HoverZone& zone) const {
  // The hover ticks stop on the first one that finds the cursor off the window, and a move over
  // the window starts them again: while they are off, the cursor is elsewhere, and asking the
  // display where (a round trip, on every replay tick of a deal) would tell nothing new.
  if (!host_) return false;
  if (tmrPOS.enabled) return layout::InZone(zone, host_->Position(), host_->CursorPos());
  return resting_ && last_cursor_ && layout::InZone(zone, host_->Position(), *last_cursor_);
}

void HoverButtons::OnTick() {
  if (!host_) return;
  const scene::Point window = host_->Position();
  const scene::Point cursor = host_->CursorPos();
  const bool inside = layout::InZone(table_.whole, window, cursor);
  if (PressedButton == table_.body_code && !inside) {
    // The drag is over, or the window has not caught up with the pointer: either way the cursor
    // is off the window, and the ticks stop as they do with no press.
    PressedButton = 0;
  }
  if (PressedButton == 0 || PressedButton == table_.body_code) {
    // A drag changes no face while it lasts.
    if (PressedButton == 0) {
      for (const Button& b : buttons_) {
        if (b.faces.hover && !b.faces.window_shows_hover) {
          scene_.SetShown(*b.faces.hover, layout::InZone(b.zone, window, cursor));
        }
      }
    }
    // Two ticks that see the cursor in the same place inside the window: it rests, and so do
    // the ticks, until it moves over the window or leaves it.
    resting_ = inside && !left_ && last_cursor_ == cursor;
    tmrPOS.enabled = inside && !resting_;
    last_cursor_ = cursor;
    return;
  }
  const Button* held = Find(PressedButton);
  if (!held) return;
  const bool in = layout::InZone(held->zone, window, cursor);
  scene_.SetShown(held->faces.pressed, in);
  if (held->faces.normal) scene_.SetShown(*held->faces.normal, !in);
}

const HoverButtons::Button* HoverButtons::Find(int code) const {
  for (const Button& b : buttons_) {
    if (b.code == code) return &b;
  }
  return nullptr;
}

}  // namespace ddz::hover
