// The program's start and end: the settings file created, read and written in the right order,
// and what the main window's place becomes in it; the display lost; the files that cannot be
// written, on the main window's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "board/main_scene.h"
#include "counter_app_rig.h"
#include "diagnostics/write_troubles.h"
#include "test_dir.h"

namespace ddz::testing {
namespace {

// Records in memory that note the order of every write.
class LoggedSettings : public MemorySettings {
 public:
  std::vector<int> writes;
  void Write(SettingsRecord record, PosRecord value) override {
    // Keeps the record's number: 1 is the main window, 2 history, 3 replay and 4 the game window.
    writes.push_back(static_cast<int>(record));
    MemorySettings::Write(record, value);
  }
};

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One record as it lies in the file: x then y, each as 16 bits with the low byte first. 9750 is
// 0x2616 and becomes the bytes 16 26.
std::string Record(int x, int y) {
  const auto b = [](int v, int shift) { return static_cast<char>((v >> shift) & 0xff); };
  return {b(x, 0), b(x, 8), b(y, 0), b(y, 8)};
}

class CounterAppTest : public ::testing::Test {
 protected:
  // Must stay above file, whose initialiser uses it.
  std::filesystem::path dir = FreshTestDir(std::filesystem::temp_directory_path() / "ddz-app");
  std::filesystem::path file = dir / kSettingsFileName;
};

// The first three records hold 15 units to the pixel, so 120 is the 8 at which the main window
// opens. The game window's record holds plain pixels, 175 and 8.
TEST_F(CounterAppTest, AFirstStartWritesTheDefaultsAndOpensAtEightEight) {
  SettingsFile settings(file);
  CounterAppRig rig(&settings);
  EXPECT_EQ(FileBytes(file),
            Record(120, 120) + Record(120, 9750) + Record(7140, 9750) + Record(175, 8));
  EXPECT_EQ(rig.host.position, (scene::Point{8, 8}));
  EXPECT_TRUE(rig.host.shown);
  EXPECT_TRUE(rig.host.layered);
  EXPECT_EQ(rig.companions.calls, std::vector<std::string>{"LoadAtStart"});
}

TEST_F(CounterAppTest, TheMainWindowOpensWhereItWasLeft) {
  {
    // The inner scope ends the first program and its SettingsFile, so what is read below comes
    // from the file. 300 * 15 = 4500 and 200 * 15 = 3000.
    SettingsFile settings(file);
    CounterAppRig rig(&settings);
    rig.host.position = {300, 200};
    rig.app.CloseProgram();
  }
  SettingsFile settings(file);
  EXPECT_EQ(settings.Read(SettingsRecord::kMainWindow), (PosRecord{4500, 3000}));
  CounterAppRig again(&settings);
  EXPECT_EQ(again.host.position, (scene::Point{300, 200}));
}

TEST_F(CounterAppTest, ClosingSavesTheMainAndGameWindowsBeforeTheOtherWindowsSaveTheirs) {
  LoggedSettings settings;
  CounterAppRig rig(&settings);
  rig.companions.settings = &settings;
  rig.ShowGameWindow();
  rig.clock.AdvanceTo(2000);  // found at 1 s, its place sampled at 2 s
  // Drops what the start wrote, so that only the writes of the close are compared.
  settings.writes.clear();
  rig.app.CloseProgram();
  // The app writes 1 and 4 itself and only then calls UnloadAll on the companions, which write 2
  // and 3 through the pointer set above.
  EXPECT_EQ(settings.writes, (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(settings.Read(SettingsRecord::kGameWindow), (PosRecord{175, 8}));
  EXPECT_EQ(rig.quits, 1);
  EXPECT_FALSE(rig.host.shown);
}

TEST_F(CounterAppTest, AGameWindowNeverSampledKeepsItsRememberedPlace) {
  LoggedSettings settings;
  // Stored before the rig starts, as a place remembered from an earlier run. The game window is
  // never shown here, so the close has no new place and must leave record 4 alone.
  settings.Write(SettingsRecord::kGameWindow, {400, 50});
  CounterAppRig rig(&settings);
  settings.writes.clear();
  rig.app.CloseProgram();
  EXPECT_EQ(settings.writes, (std::vector<int>{1}));
  EXPECT_EQ(settings.Read(SettingsRecord::kGameWindow), (PosRecord{400, 50}));
}

TEST_F(CounterAppTest, CloseRunsOnceHoweverOftenItIsAsked) {
  LoggedSettings settings;
  CounterAppRig rig(&settings);
  rig.app.main_window().OnCloseRequest();  // the window manager's close, or a stop signal
  rig.app.CloseProgram();
  rig.app.main_window().OnCloseRequest();
  EXPECT_EQ(rig.quits, 1);
  EXPECT_EQ(std::count(rig.companions.calls.begin(), rig.companions.calls.end(), "UnloadAll"), 1);
}

TEST_F(CounterAppTest, ALostDisplayKeepsThePlacesAndAsksNothingMoreOfTheWindows) {
  LoggedSettings settings;
  CounterAppRig rig(&settings);
  rig.companions.settings = &settings;
  rig.ShowGameWindow();
  rig.clock.AdvanceTo(2000);
  rig.host.position = {300, 200};
  settings.writes.clear();
  rig.app.CloseForLostDisplay();
  // Records 2 and 3 are missing although the companions could write them: this path calls
  // KeepPlaces, not UnloadAll.
  EXPECT_EQ(settings.writes, (std::vector<int>{1, 4}));
  EXPECT_EQ(settings.Read(SettingsRecord::kMainWindow), (PosRecord{4500, 3000}));
  EXPECT_EQ(rig.companions.calls.back(), "KeepPlaces");
  // Nothing is hidden and nothing quits: the caller ends the program. A close after it is none.
  EXPECT_TRUE(rig.host.shown);
  rig.app.CloseProgram();
  EXPECT_EQ(rig.quits, 0);
  EXPECT_EQ(std::count(rig.companions.calls.begin(), rig.companions.calls.end(), "UnloadAll"), 0);
}

// The failures are kept outside the rig, since one reported before it exists still shows. Each one
// set here is therefore cleared again, or it would reach the tests that run later in the same
// process.
TEST_F(CounterAppTest, AFileThatCannotBeWrittenIsOnTheMainWindowsLineUntilItWorksAgain) {
  using diagnostics::KeptFile;
  const auto tooltip = [](CounterAppRig& rig) {
    return rig.scene.image(rig.scene.Get(board::kImgUnwritable)).tooltip;
  };
  // What failed before the windows were up shows once they are.
  diagnostics::WriteFailed(KeptFile::kLog, "/state/ddz-counter.log",
                           std::make_error_code(std::errc::read_only_file_system));
  {
    CounterAppRig rig;
    EXPECT_TRUE(rig.Shown(board::kImgUnwritable));
    // The tooltip names the kind of file and the cause: here the log, and a read-only disk.
    EXPECT_NE(tooltip(rig).find("日志"), std::string::npos) << tooltip(rig);
    EXPECT_NE(tooltip(rig).find("磁盘只读"), std::string::npos) << tooltip(rig);
    diagnostics::WriteFailed(KeptFile::kJournal, "/data/journal/2027-01.jsonl",
                             std::make_error_code(std::errc::no_space_on_device));
    // The log's recovery takes away only its own text; the mark stays while the journal still
    // fails.
    diagnostics::WriteWorked(KeptFile::kLog);
    EXPECT_TRUE(rig.Shown(board::kImgUnwritable));
    EXPECT_NE(tooltip(rig).find("牌局记录"), std::string::npos) << tooltip(rig);
    EXPECT_NE(tooltip(rig).find("/data/journal/2027-01.jsonl"), std::string::npos);
    EXPECT_EQ(tooltip(rig).find("日志"), std::string::npos) << tooltip(rig);
    diagnostics::WriteWorked(KeptFile::kJournal);
    EXPECT_FALSE(rig.Shown(board::kImgUnwritable));
    EXPECT_EQ(tooltip(rig), "");
    // Left failing as the rig is destroyed, so the call after the scope comes when there is no
    // window left to tell.
    diagnostics::WriteFailed(KeptFile::kSettings, "/c/DDZsetup.qrt", {});
  }
  // The program's windows gone, a failure tells no one.
  diagnostics::WriteWorked(KeptFile::kSettings);
}

// A stored coordinate is 16 bits wide. 2184 * 15 = 32760 still fits, while 2185 * 15 = 32775 stops
// at 32767, or at -32768 when negative. Wrapped, 5000 * 15 = 75000 would have become 9464. Each
// axis is clamped alone, so y 100 still gives 1500.
TEST_F(CounterAppTest, FarOffPositionsAreClampedNotWrapped) {
  const std::pair<scene::Point, PosRecord> cases[] = {
      {{2184, -2184}, {32760, -32760}},
      {{2185, -2185}, {32767, -32768}},
      {{5000, 100}, {32767, 1500}},
  };
  for (const auto& [pixels, record] : cases) {
    LoggedSettings settings;
    CounterAppRig rig(&settings);
    rig.host.position = pixels;
    rig.app.CloseProgram();
    EXPECT_EQ(settings.Read(SettingsRecord::kMainWindow), record) << pixels.x << "," << pixels.y;
  }
}

TEST_F(CounterAppTest, AShortOrGarbageFileIsUsedAsItStandsAndNotRewrittenAtStart) {
  struct Case {
    const char* what;
    std::string bytes;
    scene::Point main_at;
  };
  // 1500 / 15 = 100 and 750 / 15 = 50. In the garbage, ff ff reads as -1 and gives 0, and 7f 80
  // reads as -32641 and gives -2176, both cut towards zero. With no bytes at all the default of 8,
  // 8 holds.
  const Case cases[] = {
      {"short: record 1 and half of record 2", Record(1500, 750) + "\x01\x02", {100, 50}},
      {"empty", "", {8, 8}},
      {"garbage", "\xff\xff\x7f\x80garbage-garbage", {0, -2176}},
  };
  for (const Case& c : cases) {
    { std::ofstream(file, std::ios::binary) << c.bytes; }
    // The stream that wrote the bytes was a temporary, already closed here, so the settings see
    // the full content.
    SettingsFile settings(file);
    CounterAppRig rig(&settings);
    EXPECT_EQ(rig.host.position, c.main_at) << c.what;
    EXPECT_EQ(FileBytes(file), c.bytes) << c.what << ": an existing file is not repaired";
  }
}

TEST_F(CounterAppTest, ASecondStartBringsTheWindowsToTheFront) {
  CounterAppRig rig;
  rig.app.BringToFront();
  // Exactly one, so the start itself has not raised the window.
  EXPECT_EQ(rig.host.raises, 1);
  EXPECT_EQ(rig.companions.calls.back(), "Raise");
}

}  // namespace
}  // namespace ddz::testing
