#include "platform/recording/recording_platform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "diagnostics/diagnostics.h"
#include "diagnostics/write_troubles.h"
#include "platform/png/png_file.h"
#include "platform/recording/record_folder.h"
#include "platform/utf8_path.h"

namespace ddz::platform {
namespace {

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Megabytes(std::uint64_t bytes) {
  return std::to_string(bytes / kBytesPerMb) + "." + std::to_string(bytes % kBytesPerMb / 100000) +
         " MB";
}

}  // namespace

RecordingPlatform::RecordingPlatform(Platform& inner, RecordingOptions options)
    : inner_(inner), options_(std::move(options)) {
  if (!options_.now_ms) options_.now_ms = SteadyMs;
}

void RecordingPlatform::BeginCapture(WindowHandle window) {
  // Asked before the bracket opens: afterwards the backend answers for the bracket itself. A
  // backend that has never answered "unchanged" cannot tell (the win32 one): reading the whole
  // area at every bracket would cost far more than the ticks, so there what the ticks read
  // decides alone.
  bool may_have_changed = recording_ && window != last_window_;
  if (recording_ && !may_have_changed) {
    const bool said_changed = inner_.ScreenChangedSinceCapture();
    if (!said_changed) backend_tells_ = true;
    may_have_changed = said_changed && backend_tells_;
  }
  inner_.BeginCapture(window);
  last_window_ = window;
  watching_ = recording_ && window != kNoWindow;
  read_differs_ = false;
  if (may_have_changed && watching_) RecordBracket();
}

void RecordingPlatform::Capture(int x, int y, int w, int h, std::uint8_t* bgra) {
  inner_.Capture(x, y, w, h, bgra);
  if (!watching_ || read_differs_) return;
  // What the tick read must be what the last picture shows there, or a replay would read
  // something else: a drawing the backend reported only once the bracket had opened, or a place
  // read for the first time that changed while no tick looked at it.
  const Size area = inner_.CaptureArea();
  if (last_.width() != area.width || last_.height() != area.height) {
    read_differs_ = true;
    return;
  }
  expected_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  last_.CopyBlock(x, y, w, h, expected_.data());
  read_differs_ = std::memcmp(expected_.data(), bgra, expected_.size()) != 0;
}

void RecordingPlatform::EndCapture() {
  if (watching_ && read_differs_ && recording_) RecordBracket();
  watching_ = false;
  inner_.EndCapture();
}

void RecordingPlatform::RecordBracket() {
  const Size area = inner_.CaptureArea();
  if (area.width <= 0 || area.height <= 0) return;  // the window is gone or hidden
  if (read_.width() != area.width || read_.height() != area.height) {
    read_ = Picture(area.width, area.height);
  }
  inner_.Capture(0, 0, area.width, area.height, read_.bytes().data());
  if (read_ == last_) return;

  const std::int64_t now = options_.now_ms();
  if (!started_) {
    started_ = true;
    start_ms_ = now;
  }
  // Two brackets in one millisecond: the later picture a millisecond on, so neither is lost.
  const std::int64_t ms = std::max(now - start_ms_, last_ms_ + 1);
  if (!Write(read_, ms)) return;
  last_ms_ = ms;
  std::swap(last_, read_);
}

bool RecordingPlatform::Write(const Picture& picture, std::int64_t ms) {
  const std::filesystem::path path = options_.folder / RecordedPictureName(ms);
  std::string why;
  const std::vector<std::uint8_t> png = EncodePngFast(picture, &why);
  if (png.empty()) {
    Stop("cannot encode " + Utf8Name(path) + " (" + why + ")");
    return false;
  }
  if (bytes_ + png.size() > options_.cap_bytes) {
    Stop("the next picture, " + Utf8Name(path) + ", would take " + Utf8Name(options_.folder) +
         " past its cap of " + Megabytes(options_.cap_bytes) + " (--record-cap)");
    return false;
  }
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) {
    const std::error_code error = diagnostics::LastSystemError();
    std::error_code ec;
    std::filesystem::remove(path, ec);  // a torn picture would stop ddz-track reading the folder
    Fail(path, error, "cannot write " + Utf8Name(path) + " (" + error.message() + ")");
    return false;
  }
  ++pictures_;
  bytes_ += png.size();
  return true;
}

void RecordingPlatform::Fail(const std::filesystem::path& path, std::error_code error,
                             const std::string& why) {
  failure_ = why;
  diagnostics::WriteFailed(diagnostics::KeptFile::kRecording, Utf8Name(path), error);
  Stop(why);
}

void RecordingPlatform::Stop(const std::string& why) {
  recording_ = false;
  watching_ = false;
  last_ = Picture();
  read_ = Picture();
  diagnostics::Warn("recording stopped after " + std::to_string(pictures_) + " pictures (" +
                    Megabytes(bytes_) + "): " + why + "; counting goes on");
}

}  // namespace ddz::platform
