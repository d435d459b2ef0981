/*
 * Checks how preferences turn into key=value text and back, and how the file that holds them fares
 * across restarts, oversize content and failed writes. The format is tested on strings alone; the
 * file tests read the bytes on disk or open a second PreferencesFile to stand for the next start.
 * Tests that look for warnings point the process-wide diagnostics at a log in their own folder,
 * and set it back before they end.
 */
#include "settings/preferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "diagnostics/diagnostics.h"
#include "diagnostics/write_troubles.h"
#include "test_dir.h"

namespace ddz {
namespace {

namespace fs = std::filesystem;

class PreferencesFileTest : public ::testing::Test {
 protected:
  PreferencesFileTest() : dir_(testing::FreshTestDir(DDZ_TEST_TMP)) {}
  // Reads in binary so that line endings compare as they are on disk; a missing file gives an
  // empty string.
  static std::string Text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

TEST(Preferences, TextIsReadBackAsWritten) {
  // The last value contains an equals sign itself, so only the first one on a line may part key
  // from value.
  const PreferenceValues values{
      {"insight.x", "-40"}, {"insight.open", "1"}, {"a.key", "a value with = and spaces"}};
  EXPECT_EQ(ParsePreferences(PreferencesText("", values)), values);
}

TEST(Preferences, AWriteKeepsEveryLineItDoesNotChange) {
  struct Case {
    const char* what;
    std::string previous;
    PreferenceValues values;
    std::string expected;
  };
  // A line is rewritten only when its value changes: "  x = 1 " becomes "x=5" and loses its
  // spacing, while y=2 stays as it was. A last line without a line end, such as "# end", gets one
  // before a new key is added.
  const Case cases[] = {
      {"a new file", "", {{"b", "2"}, {"a", "1"}}, "# ddz-counter preferences\na=1\nb=2\n"},
      {"comments, odd lines and unknown keys around a changed value",
       "# mine\n\nno equals sign\n=no key\nfrom.later=yes\n  x = 1 \ny=2\n",
       {{"from.later", "yes"}, {"x", "5"}, {"y", "2"}},
       "# mine\n\nno equals sign\n=no key\nfrom.later=yes\nx=5\ny=2\n"},
      {"an unchanged value keeps its spacing and a new key goes last",
       "  x = 1 \r\n# end",
       {{"x", "1"}, {"new", "7"}},
       "  x = 1 \r\n# end\nnew=7\n"},
      {"a key given twice holds the value on both lines",
       "k=1\n# between\nk=2\n",
       {{"k", "3"}},
       "k=3\n# between\nk=3\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreferencesText(c.previous, c.values), c.expected) << c.what;
    // The result must parse to exactly the values given, so a case has to list each key its
    // previous text holds, even one it leaves unchanged.
    EXPECT_EQ(ParsePreferences(c.expected), c.values) << c.what;
  }
}

TEST(Preferences, OddLinesArePassedOver) {
  const auto values = ParsePreferences(
      "# a comment\n\n  no equals sign\n=no key\n  spaced.key  =  12 \r\nlast=line");
  const PreferenceValues expected{{"spaced.key", "12"}, {"last", "line"}};
  EXPECT_EQ(values, expected);
}

TEST(Preferences, WholeNumbersOnly) {
  MemoryPreferences prefs;
  prefs.Set("good", "-17");
  prefs.Set("trailing", "12px");
  prefs.Set("empty", "");
  prefs.Set("huge", "99999999999");
  EXPECT_EQ(prefs.GetInt("good"), -17);
  EXPECT_EQ(prefs.GetInt("trailing"), std::nullopt);
  EXPECT_EQ(prefs.GetInt("empty"), std::nullopt);
  // The number has to fit an int, at most 2147483647 where that is 32 bits; too large a value
  // reads as absent and is not clamped.
  EXPECT_EQ(prefs.GetInt("huge"), std::nullopt);
  EXPECT_EQ(prefs.GetInt("missing"), std::nullopt);
}

TEST_F(PreferencesFileTest, ValuesSurviveANewStartAndUnknownKeysAreKept) {
  const fs::path path = dir_ / kPreferencesFileName;
  std::ofstream(path) << "from.a.later.version=yes\n";
  {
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

TEST_F(PreferencesFileTest, LinesItDoesNotKnowOutliveAWrite) {
  const fs::path path = dir_ / kPreferencesFileName;
  const std::string mine = "# placed by hand\nnote without equals\nfrom.a.later.version=yes\n";
  std::ofstream(path, std::ios::binary) << mine << "insight.x=10\n";
  PreferencesFile(path).SetInt("insight.x", 300);
  EXPECT_EQ(Text(path), mine + "insight.x=300\n");
}

TEST_F(PreferencesFileTest, AFileOverTheCapIsNeitherReadNorWrittenOver) {
  diagnostics::Options log;
  log.program = "prefs";
  log.folder = dir_ / "log";
  diagnostics::Setup(log);
  // Lines of "insight.x=1\n" filled to the size with a comment.
  const auto file_of = [](std::size_t size) {
    std::string text;
    while (text.size() + 12 <= size) text += "insight.x=1\n";
    // The comment takes what the 12-byte lines leave over, which must be at least 2 bytes for the
    // "#" and the line end. For a size of 40, three lines make 36 and the comment is "#cc" with
    // its line end.
    text += "#" + std::string(size - text.size() - 2, 'c') + "\n";
    return text;
  };
  for (const std::size_t size : {kMaxPreferencesBytes, kMaxPreferencesBytes + 1}) {
    const bool read = size <= kMaxPreferencesBytes;
    const fs::path path = dir_ / (std::to_string(size) + ".conf");
    const std::string text = file_of(size);
    ASSERT_EQ(text.size(), size);
    std::ofstream(path, std::ios::binary) << text;
    PreferencesFile prefs(path);
    EXPECT_EQ(prefs.GetInt("insight.x"), read ? std::optional<int>(1) : std::nullopt) << size;
    prefs.SetInt("insight.y", 4);
    EXPECT_EQ(prefs.GetInt("insight.y"), 4) << "kept in memory for the run";
    // Writing from a file that was not read would lose its contents, so past the cap the new value
    // must leave the bytes on disk alone.
    EXPECT_EQ(Text(path) == text, !read) << size << ": written over only when it was read";
    // Both sizes log to the same file, so the search includes the file name to tell their warnings
    // apart.
    EXPECT_EQ(Text(dir_ / "log" / "prefs.log").find(path.filename().string() + " is larger") !=
                  std::string::npos,
              !read)
        << size;
  }
  log.folder = fs::path();  // back to standard error only
  diagnostics::Setup(log);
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
  // Both writes failed, but the second adds no further warning.
  EXPECT_EQ(warnings(), 1);
  EXPECT_EQ(prefs.GetInt("insight.y"), 2);
  // Told to the player too, until a write works again.
  const auto troubled = [] {
    for (const diagnostics::WriteTrouble& t : diagnostics::WriteTroubles()) {
      if (t.file == diagnostics::KeptFile::kPreferences) return true;
    }
    return false;
  };
  EXPECT_TRUE(troubled());

  // Putting a folder where the file was makes the same path writable, so the same object can
  // recover.
  fs::remove(dir_ / "blocker");
  fs::create_directory(dir_ / "blocker");
  prefs.SetInt("insight.x", 3);
  // Only insight.x is set after the recovery, yet insight.y must be on disk too: a write carries
  // the values that earlier failed writes left in memory.
  EXPECT_EQ(PreferencesFile(dir_ / "blocker" / kPreferencesFileName).GetInt("insight.y"), 2);
  EXPECT_EQ(warnings(), 1);
  // The successful write withdraws the trouble shown to the player.
  EXPECT_FALSE(troubled());
  log.folder = fs::path();  // back to standard error only
  diagnostics::Setup(log);
}

}  // namespace
}  // namespace ddz
