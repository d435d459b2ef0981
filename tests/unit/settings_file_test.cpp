/*
 * Checks a 16-byte file of four window positions, each a pair of signed 16-bit little-endian
 * numbers, and the choice of the folder that holds it. Some tests let SettingsFile write and then
 * look at the file, others plant raw bytes and read records back, so both directions are held to
 * one layout. The last test also sends the diagnostics log into the test's directory to count
 * warnings, and sets logging up again before it ends.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "scoped_env.h"
#include "test_dir.h"

namespace ddz {
namespace {

namespace fs = std::filesystem;

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() : dir_(testing::FreshTestDir(DDZ_TEST_TMP)) {}
  // Binary mode keeps Windows from translating line ends or stopping at a 0x1a byte. A file that
  // cannot be opened gives an empty string.
  std::string Bytes(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

TEST_F(SettingsFileTest, ANewFileHoldsTheFourDefaultsLittleEndian) {
  SettingsFile file(dir_ / kSettingsFileName);
  ASSERT_TRUE(file.CreateIfMissing());
  // 120,120 / 120,9750 / 7140,9750 / 175,8
  const std::string expected("\x78\x00\x78\x00\x78\x00\x16\x26\xe4\x1b\x16\x26\xaf\x00\x08\x00",
                             16);
  // The bytes e4 1b are 0x1be4 = 7140 and 16 26 are 0x2616 = 9750. The expected string needs its
  // explicit length of 16, because a plain C string would end at the first zero byte.
  EXPECT_EQ(Bytes(file.path()), expected);
  EXPECT_EQ(file.Read(SettingsRecord::kReplayWindow), (PosRecord{7140, 9750}));
  // An existing file is left as it is.
  file.Write(SettingsRecord::kGameWindow, {400, 50});
  ASSERT_TRUE(file.CreateIfMissing());
  EXPECT_EQ(file.Read(SettingsRecord::kGameWindow), (PosRecord{400, 50}));
}

TEST_F(SettingsFileTest, MissingRecordsReadAsTheirDefaults) {
  SettingsFile file(dir_ / kSettingsFileName);
  // There is no file yet, so this default does not come from disk.
  EXPECT_EQ(file.Read(SettingsRecord::kGameWindow), (PosRecord{175, 8}));
  // Five bytes are one whole record and a stray byte: 05 00 is 5, and fb ff is 0xfffb, or -5 when
  // signed. The stray byte begins a second record that is incomplete and so reads as its default.
  std::ofstream(file.path(), std::ios::binary).write("\x05\x00\xfb\xff\x01", 5);
  EXPECT_EQ(file.Read(SettingsRecord::kMainWindow), (PosRecord{5, -5}));
  EXPECT_EQ(file.Read(SettingsRecord::kHistoryWindow), (PosRecord{120, 9750}));
  EXPECT_EQ(file.Read(SettingsRecord::kGameWindow), (PosRecord{175, 8}));
}

TEST_F(SettingsFileTest, WritingPastTheEndOfAShortFileFillsTheGapWithDefaults) {
  SettingsFile file(dir_ / kSettingsFileName);
  std::ofstream(file.path(), std::ios::binary).write("\x05\x00\x06\x00", 4);
  // The game window's record is the fourth, at bytes 12 to 15, but the file ends after 4. A gap of
  // zero bytes would read back as position 0,0 for the two records between.
  file.Write(SettingsRecord::kGameWindow, {-3, 300});
  EXPECT_EQ(fs::file_size(file.path()), 16U);
  EXPECT_EQ(file.Read(SettingsRecord::kMainWindow), (PosRecord{5, 6}));
  EXPECT_EQ(file.Read(SettingsRecord::kHistoryWindow), (PosRecord{120, 9750}));
  EXPECT_EQ(file.Read(SettingsRecord::kReplayWindow), (PosRecord{7140, 9750}));
  EXPECT_EQ(file.Read(SettingsRecord::kGameWindow), (PosRecord{-3, 300}));
}

TEST(SettingsRecord, ValuesBeyondSixteenBitsAreClampedNotWrapped) {
  // Wrapping would turn 40000 into 40000 - 65536 = -25536, a position on the opposite side.
  EXPECT_EQ(ClampedRecord(40000, -40000), (PosRecord{32767, -32768}));
  EXPECT_EQ(ClampedRecord(32767, -32768), (PosRecord{32767, -32768}));
  EXPECT_EQ(ClampedRecord(-19, 2000), (PosRecord{-19, 2000}));
}

#ifdef _WIN32
constexpr const char* kConfigVariable = "APPDATA";
#else
constexpr const char* kConfigVariable = "XDG_CONFIG_HOME";
#endif

TEST_F(SettingsFileTest, TheFileStaysBesideAProgramOnlyInItsOwnWritableFolder) {
  const fs::path config = fs::absolute(dir_ / "config");
  // Must be in place before SettingsPath runs, so that the per-user folder falls inside the test's
  // directory and not in the user's real one.
  const testing::ScopedEnv config_env(kConfigVariable, config.string());
  const fs::path in_config = config / "ddz-counter" / kSettingsFileName;
  struct Case {
    fs::path program_dir;
    fs::path expected;
  };
  // Installed programs live in a shared bin folder: even one the user may write (root, or a
  // prefix of the user's own) keeps its settings per user.
  fs::create_directories(dir_ / "usr" / "bin");
  fs::create_directories(dir_ / "build" / "apps");
  for (const Case& c :
       {Case{dir_, dir_ / kSettingsFileName},
        Case{dir_ / "build" / "apps", dir_ / "build" / "apps" / kSettingsFileName},
        Case{dir_ / "no-such-folder", in_config}, Case{dir_ / "usr" / "bin", in_config},
        Case{dir_ / "usr" / "bin" / "", in_config}}) {
    // The last case ends in a separator, so the path's filename() is empty; the bin folder must be
    // recognised all the same.
    EXPECT_EQ(SettingsPath(c.program_dir, "ddz-counter"), c.expected) << c.program_dir;
  }
  // Nothing in the test makes this folder: choosing the per-user path creates it.
  EXPECT_TRUE(fs::is_directory(config / "ddz-counter"));
  // Finding out whether a folder can be written leaves nothing behind in it.
  std::vector<fs::path> left;
  // The first case used dir_ itself, so a leftover from trying to write there would be listed
  // beside the three folders. Iteration order is unspecified, hence the sort.
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<fs::path>{"build", "config", "usr"}));
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenIsReportedOnceUntilAWriteWorks) {
  diagnostics::Options log;
  log.program = "settings";
  log.folder = dir_ / "log";
  diagnostics::Setup(log);
  // Counts over the whole log, so the number is a running total.
  const auto warnings = [this] {
    const std::string text = Bytes(dir_ / "log" / "settings.log");
    int n = 0;
    for (std::size_t at = text.find("cannot be written"); at != std::string::npos;
         at = text.find("cannot be written", at + 1)) {
      ++n;
    }
    return n;
  };
  // A folder below a regular file cannot be made by anyone, root included.
  std::ofstream(dir_ / "blocker") << "a file";
  SettingsFile file(dir_ / "blocker" / kSettingsFileName);
  EXPECT_FALSE(file.CreateIfMissing());
  // CreateIfMissing has already reported the failure; these two writes fail as well but must add
  // nothing.
  file.Write(SettingsRecord::kMainWindow, {1, 2});
  file.Write(SettingsRecord::kGameWindow, {3, 4});
  EXPECT_EQ(warnings(), 1);

  // Writable again: the write works and is not reported; failing once more is.
  fs::remove(dir_ / "blocker");
  fs::create_directory(dir_ / "blocker");
  // This success is what makes the next failure worth reporting again.
  file.Write(SettingsRecord::kMainWindow, {1, 2});
  EXPECT_EQ(file.Read(SettingsRecord::kMainWindow), (PosRecord{1, 2}));
  EXPECT_EQ(warnings(), 1);
  fs::remove_all(dir_ / "blocker");
  std::ofstream(dir_ / "blocker") << "a file";
  file.Write(SettingsRecord::kMainWindow, {5, 6});
  EXPECT_EQ(warnings(), 2);
  log.folder = fs::path();  // back to standard error only
  diagnostics::Setup(log);
}

}  // namespace
}  // namespace ddz
