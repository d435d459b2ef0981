/*
 * Plays the part of a window system for one simulated window, taking its pixels from the timeline
 * at the time the supplied clock gives. BeginCapture settles on one source picture, and
 * CaptureArea and Capture use that choice until EndCapture drops it, so a clock that advances
 * mid-bracket does not change what is read.
 */
#include "platform/picture/picture_backend.h"

namespace ddz::platform {

PictureBackend::PictureBackend(std::function<std::int64_t()> now) : now_(std::move(now)) {}

void PictureBackend::ShowGameWindow(std::string caption, Rect outer, bool new_window) {
  // A new number makes handles given out earlier fail IsGameWindow, so their holders find the
  // window gone.
  if (new_window) ++handle_;
  present_ = true;
  caption_ = std::move(caption);
  outer_ = outer;
}

void PictureBackend::CloseGameWindow() {
  present_ = false;
}

WindowHandle PictureBackend::FindTopLevelWindowWhere(std::string_view caption,
                                                     const WindowFilter& accept) {
  if (!present_ || caption != caption_) return kNoWindow;
  if (accept && !accept(handle_, ShownSize())) return kNoWindow;
  return handle_;
}

Size PictureBackend::ShownSize() const {
  if (const Picture* shown = timeline_.At(now_())) return {shown->width(), shown->height()};
  return client_size_;
}

std::optional<Rect> PictureBackend::WindowRect(WindowHandle window) {
  if (!IsGameWindow(window)) return std::nullopt;
  return outer_;
}

void PictureBackend::MoveAndKeepOnTop(WindowHandle window, int x, int y) {
  if (!IsGameWindow(window)) return;
  // The size is carried over: an outer rectangle of (10, 20, 970, 620) moved to (0, 0) becomes (0,
  // 0, 960, 600).
  outer_ = Rect{x, y, x + outer_.width(), y + outer_.height()};
  moves_.push_back(Point{x, y});
}

void PictureBackend::BeginCapture(WindowHandle window) {
  bracket_open_ = true;
  problem_ = ReadProblem::kNone;
  if (window == kNoWindow) {
    source_ = &desktop_;
  } else if (IsGameWindow(window) && minimised_) {
    source_ = nullptr;
    problem_ = ReadProblem::kNotShown;
  } else if (!IsGameWindow(window)) {
    source_ = nullptr;  // a window that has gone: nothing new to read
    problem_ = ReadProblem::kGone;
  } else if (const Picture* shown = timeline_.At(now_())) {
    // Borrowed, not owned: the timeline must keep this picture alive until the bracket ends.
    source_ = shown;
  } else {
    if (black_.width() != client_size_.width || black_.height() != client_size_.height) {
      black_ = Picture(client_size_.width, client_size_.height, kBlack);
    }
    source_ = &black_;
  }
}

void PictureBackend::EndCapture() {
  bracket_open_ = false;
  source_ = nullptr;
}

Size PictureBackend::CaptureArea() const {
  if (source_ == nullptr) return {};
  return Size{source_->width(), source_->height()};
}

void PictureBackend::Capture(int x, int y, int w, int h, std::uint8_t* bgra) {
  ++captures_;
  // With no source, every pixel lies outside this empty picture, so the block reads white.
  static const Picture kNothing;
  (source_ != nullptr ? *source_ : kNothing).CopyBlock(x, y, w, h, bgra);
}

}  // namespace ddz::platform
