/*
 * Checks the log that Setup opens and the list of files that could not be written, by making real
 * files and capturing standard error. A fixture test calls Setup with options for its own folder,
 * sends lines through Warn or Info, then reads back the log, the captured text or WriteTroubles().
 * The logger and the trouble list outlive a single test, so the fixture's destructor sets the
 * logger up again and the plain trouble test clears the list before it counts. Where standard
 * error is examined, the capture starts before Setup.
 */
#include "diagnostics/diagnostics.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/write_troubles.h"
#include "scoped_env.h"
#include "test_dir.h"

namespace ddz::diagnostics {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, which the check for "\n" or "\r\n" depends on.
// A file that cannot be opened reads as empty text.
std::string Text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one character after each match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

class DiagnosticsTest : public ::testing::Test {
 protected:
  DiagnosticsTest() : dir_(testing::FreshTestDir(DDZ_TEST_TMP)) {}
  // Back to standard error only, so no later test writes into this one's folder.
  ~DiagnosticsTest() override {
    Options none;
    none.folder = fs::path();
    diagnostics::Setup(none);
  }

  // The program name "probe" shows up twice in what the tests expect: in the file name probe.log
  // and in the "probe: " prefix on standard error.
  static Options LogIn(const fs::path& folder, bool verbose = false) {
    Options options;
    options.program = "probe";
    options.verbose = verbose;
    options.folder = folder;
    return options;
  }

  fs::path dir_;
};

TEST_F(DiagnosticsTest, TheLogKeepsTheNewestLinesWithinItsBound) {
  constexpr std::size_t kBound = 4096;
  Options options = LogIn(dir_);
  options.max_file_bytes = kBound;
  diagnostics::Setup(options);
  ASSERT_EQ(LogFile(), dir_ / "probe.log");
  const std::string filler(80, 'x');
  // Each line carries at least 87 characters, so 500 of them come to over 43,000, while two files
  // of 4096 bytes hold fewer than 95 lines. The log must therefore discard old lines many times
  // over.
  for (int i = 0; i < 500; ++i) Warn("line " + std::to_string(i) + " " + filler);

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir_)) files.push_back(entry.path().filename());
  // A directory is listed in no particular order, so the names are sorted before the comparison;
  // '1' sorts before 'l', which puts probe.1.log first.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<fs::path>{"probe.1.log", "probe.log"}));
  for (const fs::path& f : files) EXPECT_LE(fs::file_size(dir_ / f), kBound) << f;
  const std::string current = Text(dir_ / "probe.log");
  EXPECT_NE(current.find("line 499 "), std::string::npos);
  // The old copy holds the lines just before the current file's, not the run's first ones.
  EXPECT_EQ(Text(dir_ / "probe.1.log").find("line 0 "), std::string::npos);
}

TEST_F(DiagnosticsTest, ALogThatCannotBeMadeLeavesStandardError) {
  std::ofstream(dir_ / "a-file") << "not a folder";
  // The first folder is itself a regular file and the second would lie beneath one, so neither can
  // hold a log.
  for (const fs::path& folder : {dir_ / "a-file", dir_ / "a-file" / "below"}) {
    // Captured before the setup: a sink may take hold of standard error's handle when it is made
    // (spdlog's does on Windows).
    ::testing::internal::CaptureStderr();
    diagnostics::Setup(LogIn(folder));
    EXPECT_EQ(LogFile(), std::nullopt) << folder;
    Warn("the settings file cannot be written");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("probe: warning: the settings file cannot be written"), std::string::npos)
        << folder << ": " << said;
    // Said too, and told to the player as a file that cannot be written.
    EXPECT_NE(said.find("the log " + (folder / "probe.log").string() + " cannot be written"),
              std::string::npos)
        << said;
    const std::vector<WriteTrouble> troubles = WriteTroubles();
    // Still one on the second pass: the failure with the new path replaces the earlier one for the
    // log instead of joining it.
    ASSERT_EQ(troubles.size(), 1u);
    EXPECT_EQ(troubles[0].file, KeptFile::kLog);
    EXPECT_EQ(troubles[0].path, (folder / "probe.log").string());
    EXPECT_TRUE(troubles[0].error);
  }
  // A log that can be written again is no trouble.
  diagnostics::Setup(LogIn(dir_ / "writable"));
  EXPECT_TRUE(WriteTroubles().empty());
}

#ifndef _WIN32
TEST_F(DiagnosticsTest, ALogOnAFullDiskSendsItsLinesToStandardErrorAndIsTold) {
  // Every write to /dev/full fails as on a full disk.
  fs::create_directories(dir_ / "full");
  fs::create_symlink("/dev/full", dir_ / "full" / "probe.log");
  ::testing::internal::CaptureStderr();
  diagnostics::Setup(LogIn(dir_ / "full"));
  // The link opens without error and only writing fails, so a log file is still named here, unlike
  // when the folder cannot be made.
  ASSERT_EQ(LogFile(), dir_ / "full" / "probe.log");
  Warn("the game window cannot be read");
  Warn("the journal cannot be written");
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Two lines fail to be written, yet the failure is reported once, while each line itself still
  // reaches standard error exactly once.
  EXPECT_EQ(Occurrences(said, "cannot be written (Failed"), 1) << said;
  EXPECT_EQ(Occurrences(said, "probe: warning: the game window cannot be read\n"), 1) << said;
  EXPECT_EQ(Occurrences(said, "probe: warning: the journal cannot be written\n"), 1) << said;
  const std::vector<WriteTrouble> troubles = WriteTroubles();
  ASSERT_EQ(troubles.size(), 1u);
  EXPECT_EQ(troubles[0].file, KeptFile::kLog);
  EXPECT_EQ(troubles[0].error, std::errc::no_space_on_device);
}
#endif

TEST(WriteTroubles, AreKeptInOrderUntilTheSameFileWorksAndToldOnChangeOnly) {
  // Earlier tests in the same process may have left troubles behind. They are cleared before the
  // listener is set, so that clearing them adds nothing to the count.
  for (KeptFile f : {KeptFile::kJournal, KeptFile::kLog, KeptFile::kSettings,
                     KeptFile::kPreferences, KeptFile::kRecording}) {
    WriteWorked(f);
  }
  int told = 0;
  OnWriteTroubles([&told] { ++told; });
  const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
  const std::error_code denied = std::make_error_code(std::errc::permission_denied);
  WriteFailed(KeptFile::kSettings, "/c/DDZsetup.qrt", denied);
  WriteFailed(KeptFile::kJournal, "/d/2027-01.jsonl", full);
  WriteFailed(KeptFile::kJournal, "/d/2027-01.jsonl", full);  // the same again: no change
  EXPECT_EQ(told, 2);
  // The settings failed first but are listed second, so the order is not that of the failures.
  EXPECT_EQ(WriteTroubles(),
            (std::vector<WriteTrouble>{{KeptFile::kJournal, "/d/2027-01.jsonl", full},
                                       {KeptFile::kSettings, "/c/DDZsetup.qrt", denied}}));
  // Same file and path but another error counts as a change, taking the count from 2 to 3.
  WriteFailed(KeptFile::kJournal, "/d/2027-01.jsonl", denied);  // failing otherwise
  EXPECT_EQ(told, 3);
  WriteWorked(KeptFile::kJournal);
  WriteWorked(KeptFile::kLog);  // was no trouble: no change
  EXPECT_EQ(told, 4);
  EXPECT_EQ(WriteTroubles(),
            (std::vector<WriteTrouble>{{KeptFile::kSettings, "/c/DDZsetup.qrt", denied}}));

  // A change on another thread is told with the next one on the listener's.
  std::thread([full] { WriteFailed(KeptFile::kRecording, "/r/000001.png", full); }).join();
  // The list already holds the other thread's failure, but the listener has not been called for
  // it.
  EXPECT_EQ(told, 4);
  EXPECT_EQ(WriteTroubles().size(), 2u);
  WriteWorked(KeptFile::kSettings);
  // One call covers both the recording's failure and the settings' recovery: 4 becomes 5, not 6.
  EXPECT_EQ(told, 5);

  // The listener refers to a local variable, so it must be removed before the test returns. The
  // change after it alters the list without raising the count.
  OnWriteTroubles({});
  WriteWorked(KeptFile::kRecording);
  EXPECT_EQ(told, 5);
  EXPECT_TRUE(WriteTroubles().empty());
}

// A failure whose library left errno at 0 still has a cause to show: never "success".
TEST(WriteTroubles, TheLastSystemErrorIsErrnoOrElseAnInputOutputError) {
  errno = ENOSPC;
  // Two error codes are equal only if their categories match as well as their values, so the
  // result must be in the generic category that make_error_code uses.
  EXPECT_EQ(LastSystemError(), std::make_error_code(std::errc::no_space_on_device));
  errno = 0;
  EXPECT_EQ(LastSystemError(), std::make_error_code(std::errc::io_error));
}

TEST_F(DiagnosticsTest, InformationIsWrittenOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    const fs::path folder = dir_ / (verbose ? "verbose" : "quiet");
    ::testing::internal::CaptureStderr();
    diagnostics::Setup(LogIn(folder, verbose));
    EXPECT_EQ(Verbose(), verbose);
    Info("game window found");
    Warn("no DAMAGE");
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The log is read while still set up, so a line has to be in the file by the time Warn
    // returns.
    const std::string log = Text(folder / "probe.log");
    EXPECT_EQ(Occurrences(log, "info: game window found"), verbose ? 1 : 0) << log;
    EXPECT_EQ(Occurrences(log, "warning: no DAMAGE"), 1) << log;
    // Asked for, the lines also go to standard error, terminal or not.
    if (verbose) {
      EXPECT_NE(said.find("probe: info: game window found"), std::string::npos) << said;
    }
  }
}

TEST_F(DiagnosticsTest, LinesAreWrittenAsGiven) {
  diagnostics::Setup(LogIn(dir_));
  // Braces and percent signs would be replaced or rejected if the text were used as a format
  // string.
  Warn("window {0} at 50% of {}");
  const std::string log = Text(dir_ / "probe.log");
  const std::string line = "warning: window {0} at 50% of {}";
  const std::size_t at = log.find(line);
  ASSERT_NE(at, std::string::npos) << log;
  // Nothing after the text but the system's line end.
  const std::string rest = log.substr(at + line.size());
  EXPECT_TRUE(rest == "\n" || rest == "\r\n") << log;
}

TEST_F(DiagnosticsTest, ALastingConditionIsSaidOnceUntilItEnds) {
  diagnostics::Setup(LogIn(dir_));
  WarnOnce failing;
  EXPECT_TRUE(failing.Warn("a band read failed"));
  EXPECT_FALSE(failing.Warn("a band read failed"));
  EXPECT_TRUE(failing.raised());
  failing.Clear();
  // Clear re-arms the warning, so three calls leave two lines in the log: the first and this one.
  EXPECT_TRUE(failing.Warn("a band read failed"));
  EXPECT_EQ(Occurrences(Text(dir_ / "probe.log"), "a band read failed"), 2);
}

#ifndef _WIN32
// An absolute XDG_STATE_HOME is used as given; a relative or empty one is passed over for
// .local/state under HOME.
TEST(LogFolder, FollowsTheStateFolderOfTheBaseDirectoryRules) {
  const testing::ScopedEnv home("HOME", "/home/player");
  struct Case {
    const char* xdg_state_home;
    fs::path expected;
  };
  for (const Case& c : {Case{"/var/state", "/var/state/ddz-counter"},
                        Case{"relative/state", "/home/player/.local/state/ddz-counter"},
                        Case{"", "/home/player/.local/state/ddz-counter"}}) {
    const testing::ScopedEnv state("XDG_STATE_HOME", c.xdg_state_home);
    EXPECT_EQ(LogFolder(), c.expected) << c.xdg_state_home;
  }
}
#endif

}  // namespace
}  // namespace ddz::diagnostics
