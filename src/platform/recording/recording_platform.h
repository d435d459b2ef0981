// A platform that records what the counter sees: it wraps another platform and, in each capture
// bracket over a game window whose area the backend says may have changed, reads the whole
// client area once (the same snapshot the bracket's captures read) and saves it as a PNG named by
// the milliseconds since the first one, when it differs from the last picture saved. A bracket
// whose captures read anything the last picture does not show is saved at its end the same way
// (with a backend that cannot tell a change, this alone decides), so ddz-track replays such a
// folder reading what the live run read. Everything else passes through unchanged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/platform.h"

namespace ddz::platform {

inline constexpr int kDefaultRecordCapMb = 500;
inline constexpr std::uint64_t kBytesPerMb = 1000 * 1000;

struct RecordingOptions {
  std::filesystem::path folder;  // ready, see PrepareRecordFolder
  // The pictures written stay within this many bytes: the one that would pass it stops the
  // recording.
  std::uint64_t cap_bytes = kDefaultRecordCapMb * kBytesPerMb;
  // The clock the pictures are named by, in milliseconds; a steady clock when not given.
  std::function<std::int64_t()> now_ms;
};

class RecordingPlatform final : public Platform {
 public:
  RecordingPlatform(Platform& inner, RecordingOptions options);

  // False once the cap or a failed write has stopped the recording (said once, as a warning).
  bool recording() const { return recording_; }
  // Why a failed write stopped the recording; empty while it records, and when the cap stopped it.
  const std::string& failure() const { return failure_; }
  int pictures_written() const { return pictures_; }
  std::uint64_t bytes_written() const { return bytes_; }

  WindowHandle FindTopLevelWindowWhere(std::string_view caption,
                                       const WindowFilter& accept) override {
    return inner_.FindTopLevelWindowWhere(caption, accept);
  }
  std::optional<Rect> WindowRect(WindowHandle window) override { return inner_.WindowRect(window); }
  void MoveAndKeepOnTop(WindowHandle window, int x, int y) override {
    inner_.MoveAndKeepOnTop(window, x, y);
  }
  Point CursorPos() override { return inner_.CursorPos(); }
  void BeginCapture(WindowHandle window) override;
  void EndCapture() override;
  Size CaptureArea() const override { return inner_.CaptureArea(); }
  void Capture(int x, int y, int w, int h, std::uint8_t* bgra) override;
  std::vector<Rect> MonitorWorkAreas() override { return inner_.MonitorWorkAreas(); }
  bool ScreenChangedSinceCapture() override { return inner_.ScreenChangedSinceCapture(); }
  void WaitForScreenChange(int timeout_ms) override { inner_.WaitForScreenChange(timeout_ms); }

 private:
  // Reads the open bracket's whole area and saves it when it is new.
  void RecordBracket();
  bool Write(const Picture& picture, std::int64_t ms);
  void Stop(const std::string& why);
  // A picture that cannot be written: the recording stops, and the player is told.
  void Fail(const std::filesystem::path& path, std::error_code error, const std::string& why);

  Platform& inner_;
  RecordingOptions options_;
  bool recording_ = true;
  WindowHandle last_window_ = kNoWindow;
  bool backend_tells_ = false;          // the backend has once said nothing changed
  bool watching_ = false;               // a bracket over a game window is open while recording
  bool read_differs_ = false;           // its captures read what the last picture does not show
  std::vector<std::uint8_t> expected_;  // the last picture's pixels where a capture read
  Picture last_;                        // the last picture saved
  Picture read_;          // this bracket's area, kept to spare an allocation a bracket
  bool started_ = false;  // the first picture is saved; `start_ms_` is its time
  std::int64_t start_ms_ = 0;
  std::int64_t last_ms_ = -1;  // the last picture's name
  int pictures_ = 0;
  std::uint64_t bytes_ = 0;
  std::string failure_;
};

}  // namespace ddz::platform
