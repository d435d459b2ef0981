/*
 * Checks how preferences become key=value lines, how they are read as whole numbers, and how they
 * live in a file. The first tests need only text and the in-memory store; the fixture tests get a
 * folder and prove persistence by opening a second PreferencesFile on the same path. The last test
 * sends the shared diagnostics log into that folder to count warnings, and sets it back at the
 * end.
 */
#include "settings/preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "diagnostics/diagnostics.h"
#include "test_dir.h"

namespace ddz {
namespace {

namespace fs = std::filesystem;

class PreferencesFileTest : public ::testing::Test {
 protected:
  PreferencesFileTest() : dir_(testing::FreshTestDir(DDZ_TEST_TMP)) {}
  static std::string Text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

TEST(Preferences, TextIsReadBackAsWritten) {
  // The value with its own = shows that a line is split at its first one.
  const std::map<std::string, std::string, std::less<>> values{
      {"insight.x", "-40"}, {"insight.open", "1"}, {"a.key", "a value with = and spaces"}};
  EXPECT_EQ(ParsePreferences(PreferencesText(values)), values);
}

TEST(Preferences, OddLinesArePassedOver) {
  // Blanks around key and value go, and so does the carriage return; the last line counts without
  // a newline.
  const auto values = ParsePreferences(
      "# a comment\n\n  no equals sign\n=no key\n  spaced.key  =  12 \r\nlast=line");
  const std::map<std::string, std::string, std::less<>> expected{{"spaced.key", "12"},
                                                                 {"last", "line"}};
  EXPECT_EQ(values, expected);
}

TEST(Preferences, WholeNumbersOnly) {
  MemoryPreferences prefs;
  prefs.Set("good", "-17");
  prefs.Set("trailing", "12px");
  prefs.Set("empty", "");
  // Past the 2147483647 that a 32-bit int holds, so it is refused, not clipped.
  prefs.Set("huge", "99999999999");
  EXPECT_EQ(prefs.GetInt("good"), -17);
  EXPECT_EQ(prefs.GetInt("trailing"), std::nullopt);
  EXPECT_EQ(prefs.GetInt("empty"), std::nullopt);
  EXPECT_EQ(prefs.GetInt("huge"), std::nullopt);
  EXPECT_EQ(prefs.GetInt("missing"), std::nullopt);
}

TEST_F(PreferencesFileTest, ValuesSurviveANewStartAndUnknownKeysAreKept) {
  const fs::path path = dir_ / kPreferencesFileName;
  std::ofstream(path) << "from.a.later.version=yes\n";
  {
    // The scope ends this object first, so the values read below come from the disk.
    PreferencesFile prefs(path);
    prefs.SetInt("insight.x", 300);
    prefs.SetInt("insight.y", -20);
  }
  PreferencesFile again(path);
  EXPECT_EQ(again.GetInt("insight.x"), 300);
  EXPECT_EQ(again.GetInt("insight.y"), -20);
  EXPECT_EQ(again.Get("from.a.later.version"), "yes");
  EXPECT_FALSE(fs::exists(dir_ / "ddz-counter.conf.new"));
}

TEST_F(PreferencesFileTest, AFileThatCannotBeWrittenIsReportedOnceAndValuesStayInMemory) {
  diagnostics::Options log;
  log.program = "prefs";
  log.folder = dir_ / "log";
  diagnostics::Setup(log);
  const auto warnings = [this] {
    const std::string text = Text(dir_ / "log" / "prefs.log");
    int n = 0;
    for (auto at = text.find("cannot be written"); at != std::string::npos;
         at = text.find("cannot be written", at + 1)) {
      ++n;
    }
    return n;
  };
  // A folder below a regular file cannot be made by anyone, root included.
  std::ofstream(dir_ / "blocker") << "a file";
  PreferencesFile prefs(dir_ / "blocker" / kPreferencesFileName);
  prefs.SetInt("insight.x", 1);
  prefs.SetInt("insight.y", 2);
  // Both writes failed, but only the first is reported.
  EXPECT_EQ(warnings(), 1);
  EXPECT_EQ(prefs.GetInt("insight.y"), 2);

  fs::remove(dir_ / "blocker");
  fs::create_directory(dir_ / "blocker");
  prefs.SetInt("insight.x", 3);
  // The write for insight.x also saves insight.y, whose own write had failed.
  EXPECT_EQ(PreferencesFile(dir_ / "blocker" / kPreferencesFileName).GetInt("insight.y"), 2);
  EXPECT_EQ(warnings(), 1);
  log.folder = fs::path();  // back to standard error only
  diagnostics::Setup(log);
}

}  // namespace
}  // namespace ddz
