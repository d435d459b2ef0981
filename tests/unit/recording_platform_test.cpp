// The recording platform around the picture platform: what it saves, when, under which names,
// and that its stops (the cap, a folder it cannot write) leave the counter's captures alone.
#include "platform/recording/recording_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "diagnostics/write_troubles.h"
#include "offline/recorded_frames.h"
#include "platform/picture/picture_backend.h"
#include "platform/png/png_file.h"
#include "platform/recording/record_folder.h"
#include "test_dir.h"
#ifndef _WIN32
#include <unistd.h>
#endif

namespace ddz::platform {
namespace {

namespace fs = std::filesystem;

// The picture backend, but saying what a damage-watching backend would: whether anything drew
// since the last bracket.
class WatchedPictures : public PictureBackend {
 public:
  explicit WatchedPictures(const std::int64_t& now) : PictureBackend([&now] { return now; }) {}
  bool ScreenChangedSinceCapture() override { return changed; }
  bool changed = true;
};

// An 800 x 600 area with a mark at `x` that tells it from the others.
Picture Marked(int x, int width = 800, int height = 600) {
  Picture p(width, height, Bgr{40, 100, 120});
  p.Fill(Rect{x, 100, x + 50, 150}, Bgr{250, 250, 250});
  return p;
}

std::set<std::string> Files(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class RecordingPlatformTest : public ::testing::Test {
 protected:
  RecordingPlatformTest() : dir_(ddz::testing::FreshTestDir(DDZ_TEST_TMP)), backend_(now_) {
    backend_.ShowGameWindow("game", Rect{0, 0, 810, 630});
    window_ = backend_.FindTopLevelWindow("game");
    diagnostics::Options log;
    log.program = "probe";
    log.folder = dir_ / "log";
    diagnostics::Setup(log);
  }
  ~RecordingPlatformTest() override {
    diagnostics::Options none;
    none.folder = fs::path();
    diagnostics::Setup(none);
  }

  // Options for a recording into `folder`, made ready.
  RecordingOptions Options(const fs::path& folder) {
    EXPECT_EQ(PrepareRecordFolder(folder), "");
    RecordingOptions options;
    options.folder = folder;
    options.now_ms = [this] { return now_; };
    return options;
  }

  // One tick of a tracker at `ms`: a bracket over `window` reading a block of the area, which is
  // checked against what the backend alone shows.
  void Tick(Platform& platform, std::int64_t ms, WindowHandle window) {
    now_ = ms;
    CaptureBracket bracket(platform, window);
    std::vector<std::uint8_t> read(40 * 60 * 4);
    platform.Capture(30, 90, 40, 60, read.data());
    if (window == kNoWindow) return;
    std::vector<std::uint8_t> shown(read.size());
    const Picture* picture = backend_.timeline().At(ms);
    ASSERT_NE(picture, nullptr);
    picture->CopyBlock(30, 90, 40, 60, shown.data());
    EXPECT_EQ(read, shown) << "the tick at " << ms << " ms read something else";
  }
  void Tick(Platform& platform, std::int64_t ms) { Tick(platform, ms, window_); }

  std::string Log() const {
    std::ifstream in(dir_ / "log" / "probe.log", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::int64_t now_ = 0;
  fs::path dir_;
  WatchedPictures backend_;
  WindowHandle window_ = kNoWindow;
};

TEST_F(RecordingPlatformTest, SavesEachNewAreaNamedByMillisecondsSinceTheFirstAsDdzTrackReadsIt) {
  // The first mark again after the second is new again; a larger area is new whatever it shows.
  const std::vector<std::pair<std::int64_t, Picture>> shown = {
      {0, Marked(10)}, {300, Marked(200)}, {700, Marked(10)}, {900, Marked(10, 1024, 768)}};
  for (const auto& [ms, picture] : shown) backend_.timeline().Show(ms, picture);
  const fs::path folder = dir_ / "rec";
  RecordingPlatform recording(backend_, Options(folder));

  for (std::int64_t ms : {100, 120, 200, 320, 340, 720, 920, 940}) Tick(recording, ms);

  EXPECT_EQ(Files(folder),
            (std::set<std::string>{"000000.png", "000220.png", "000620.png", "000820.png"}));
  EXPECT_EQ(recording.pictures_written(), 4);
  Timeline replayed;
  const RecordedFrames frames = LoadRecordedFrames(folder, replayed);
  ASSERT_EQ(frames.error, "");
  ASSERT_EQ(frames.count, 4U);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const std::int64_t name_ms = std::vector<std::int64_t>{0, 220, 620, 820}[i];
    const Picture* picture = replayed.At(name_ms);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(*picture == shown[i].second) << "picture " << i;
  }
  std::uint64_t on_disk = 0;
  for (const auto& entry : fs::directory_iterator(folder)) on_disk += entry.file_size();
  EXPECT_EQ(recording.bytes_written(), on_disk);
}

TEST_F(RecordingPlatformTest, TrustsTheBackendUntilATickReadsWhatTheLastPictureDoesNotShow) {
  // The ticks read x 30..70: Marked(10) shows its mark there, the others do not.
  backend_.timeline().Show(0, Marked(10));
  backend_.timeline().Show(500, Marked(300));
  backend_.timeline().Show(700, Marked(600));
  backend_.timeline().Show(800, Marked(10));
  const fs::path folder = dir_ / "rec";
  RecordingPlatform recording(backend_, Options(folder));
  Tick(recording, 0);

  // Drawn over where the tick reads, unseen by the backend (a drawing it hears of only once the
  // bracket is open): saved at the bracket's end, at the tick's time.
  backend_.changed = false;
  Tick(recording, 600);
  EXPECT_EQ(Files(folder), (std::set<std::string>{"000000.png", "000600.png"}));
  // Drawn over elsewhere, unseen: the tick reads what the last picture shows, nothing more is
  // read and nothing saved.
  int captures = backend_.captures();
  Tick(recording, 720);
  EXPECT_EQ(backend_.captures(), captures + 1);
  EXPECT_EQ(Files(folder), (std::set<std::string>{"000000.png", "000600.png"}));
  // A bracket over the desktop is not the game window's; the next over the game window may show
  // anything, whatever the backend says.
  Tick(recording, 730, kNoWindow);
  Tick(recording, 740);
  EXPECT_EQ(Files(folder), (std::set<std::string>{"000000.png", "000600.png", "000740.png"}));
  // Said to have changed: read whole and saved at the bracket's start.
  backend_.changed = true;
  captures = backend_.captures();
  Tick(recording, 820);
  EXPECT_EQ(backend_.captures(), captures + 2);
  EXPECT_EQ(recording.pictures_written(), 4);

  Timeline replayed;
  ASSERT_EQ(LoadRecordedFrames(folder, replayed).error, "");
  for (const auto& [ms, shown] : std::vector<std::pair<std::int64_t, std::int64_t>>{
           {0, 0}, {600, 500}, {740, 700}, {820, 800}}) {
    ASSERT_NE(replayed.At(ms), nullptr);
    EXPECT_TRUE(*replayed.At(ms) == *backend_.timeline().At(shown)) << ms << " ms";
  }
  backend_.changed = false;
  EXPECT_FALSE(recording.ScreenChangedSinceCapture());
}

// As the win32 backend: it never says the area stood still. Reading the whole area at every
// bracket would cost more than the ticks; what they read decides.
TEST_F(RecordingPlatformTest, WithABackendThatCannotTellWhatTheTicksReadDecides) {
  Picture elsewhere = Marked(10);
  elsewhere.Fill(Rect{500, 400, 600, 450}, Bgr{0, 0, 255});
  backend_.timeline().Show(0, Marked(10));
  backend_.timeline().Show(300, elsewhere);
  backend_.timeline().Show(600, Marked(200));
  const fs::path folder = dir_ / "rec";
  RecordingPlatform recording(backend_, Options(folder));
  Tick(recording, 0);
  for (std::int64_t ms : {20, 320, 340}) {
    const int captures = backend_.captures();
    Tick(recording, ms);
    EXPECT_EQ(backend_.captures(), captures + 1) << "a whole read at " << ms << " ms";
  }
  Tick(recording, 620);
  EXPECT_EQ(Files(folder), (std::set<std::string>{"000000.png", "000620.png"}));
}

struct StopCase {
  const char* name;
  bool cap;  // else the folder cannot be made
  const char* warning;
};

class RecordingStops : public RecordingPlatformTest,
                       public ::testing::WithParamInterface<StopCase> {};

TEST_P(RecordingStops, WithOneWarningWhileTheCountersCapturesGoOn) {
  // Each mark's edge a pixel on, inside the block the ticks read.
  for (int i = 0; i < 5; ++i) backend_.timeline().Show(i * 100, Marked(10 + i));
  fs::path folder = dir_ / "rec";
  RecordingOptions options = Options(folder);
  std::size_t kept = 0;
  if (GetParam().cap) {
    // Room for the first two pictures and not the third.
    const std::size_t first = EncodePngFast(Marked(10)).size();
    const std::size_t second = EncodePngFast(Marked(11)).size();
    options.cap_bytes = first + second + EncodePngFast(Marked(12)).size() - 1;
    kept = 2;
  } else {
    std::ofstream(dir_ / "a-file") << "not a folder";
    options.folder = dir_ / "a-file" / "rec";
    folder = options.folder;
  }
  RecordingPlatform recording(backend_, options);

  for (std::int64_t ms : {0, 100, 200, 300, 400}) Tick(recording, ms);

  EXPECT_FALSE(recording.recording());
  EXPECT_EQ(static_cast<std::size_t>(recording.pictures_written()), kept);
  if (kept > 0) {
    EXPECT_EQ(Files(folder), (std::set<std::string>{"000000.png", "000100.png"}));
  }
  const std::string log = Log();
  EXPECT_EQ(Occurrences(log, "recording stopped"), 1) << log;
  EXPECT_EQ(Occurrences(log, GetParam().warning), 1) << log;
  EXPECT_NE(log.find(folder.string()), std::string::npos) << "the warning says where: " << log;
  // A failed write is the recording's failure, told to the player; the cap is no failure.
  EXPECT_EQ(recording.failure().empty(), GetParam().cap) << recording.failure();
  const auto troubles = ddz::diagnostics::WriteTroubles();
  const bool told = std::any_of(troubles.begin(), troubles.end(), [](const auto& t) {
    return t.file == ddz::diagnostics::KeptFile::kRecording;
  });
  EXPECT_EQ(told, !GetParam().cap);
  ddz::diagnostics::WriteWorked(ddz::diagnostics::KeptFile::kRecording);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordingStops,
                         ::testing::Values(StopCase{"cap", true, "past its cap"},
                                           StopCase{"unwritable", false, "cannot write"}),
                         [](const ::testing::TestParamInfo<StopCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(RecordFolder, IsMadeWhenMissingAndRefusedWhenItHoldsPictures) {
  const fs::path dir = ddz::testing::FreshTestDir(DDZ_TEST_TMP);
  EXPECT_EQ(PrepareRecordFolder(dir / "new" / "deeper"), "");
  EXPECT_TRUE(fs::is_directory(dir / "new" / "deeper"));

  std::ofstream(dir / "new" / "notes.txt") << "other files are no recording";
  EXPECT_EQ(PrepareRecordFolder(dir / "new"), "");
  std::ofstream(dir / "new" / "000000.PNG") << "a picture";
  const std::string refusal = PrepareRecordFolder(dir / "new");
  EXPECT_NE(refusal.find("already holds pictures"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("000000.PNG"), std::string::npos) << refusal;
}

#ifdef _WIN32
constexpr const char* kThroughAFile = "";
#else
constexpr const char* kThroughAFile = "Not a directory";
#endif

TEST(RecordFolder, OneThatCannotBeWrittenIsRefusedWithTheCause) {
  const fs::path dir = ddz::testing::FreshTestDir(DDZ_TEST_TMP);
  std::ofstream(dir / "a-file") << "not a folder";
  struct Case {
    fs::path folder;
    const char* cause;
  };
  // The system's own words for a path through a file (Windows says it otherwise).
  std::vector<Case> cases = {{dir / "a-file", "it is a file, not a folder"},
                             {dir / "a-file" / "rec", kThroughAFile}};
#ifndef _WIN32
  // Root writes into any folder: only another user meets a read-only one.
  if (::geteuid() != 0) {
    fs::create_directories(dir / "read-only");
    fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({dir / "read-only", "Permission denied"});
  }
#endif
  for (const Case& c : cases) {
    const std::string refusal = PrepareRecordFolder(c.folder);
    EXPECT_NE(refusal.find("cannot record into " + c.folder.string()), std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find(c.cause), std::string::npos) << refusal;
  }
}

TEST(RecordFolder, NamesSortAsTimesForAQuarterOfAnHour) {
  EXPECT_EQ(RecordedPictureName(0), "000000.png");
  EXPECT_EQ(RecordedPictureName(1250), "001250.png");
  EXPECT_EQ(RecordedPictureName(999999), "999999.png");
  EXPECT_EQ(RecordedPictureName(3600000), "3600000.png");
}

}  // namespace
}  // namespace ddz::platform
