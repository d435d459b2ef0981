// The writer: whole lines, in the month's file, valid against the schema; a torn last line ended
// before the next; a line that fails part way taken back; a journal that cannot be written said
// once and told to the player until it works again, the caller going on.
#include "journal/journal_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagnostics/diagnostics.h"
#include "diagnostics/write_troubles.h"
#include "journal/journal_folder.h"
#include "journal/journal_reader.h"
#include "sample_journal_deals.h"
#include "scoped_env.h"
#include "test_dir.h"
#ifdef DDZ_JOURNAL_VALIDATOR
#include "child_process.h"
#endif
#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;
using journal::JournalDeal;
using journal::JournalWriter;

// Binary mode keeps newlines as written, since tests compare bytes. A file that cannot be opened
// gives empty text, which lets Log() be called before a log exists.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ReadBack {
  std::vector<JournalDeal> deals;
  std::vector<journal::SkippedLine> skipped;
};
ReadBack Read(const fs::path& path) {
  ReadBack r;
  EXPECT_TRUE(journal::ReadJournalFile(
      path, [&r](JournalDeal d) { r.deals.push_back(std::move(d)); },
      [&r](const journal::SkippedLine& s) { r.skipped.push_back(s); }));
  return r;
}

// Every line of the files against docs/journal.schema.json, where python3-jsonschema runs.
void ExpectSchemaValid(const std::vector<fs::path>& files) {
#ifdef DDZ_JOURNAL_VALIDATOR
  std::vector<std::string> argv = {"python3", DDZ_JOURNAL_VALIDATOR, DDZ_JOURNAL_SCHEMA};
  for (const fs::path& f : files) argv.push_back(f.string());
  const Finished check = RunToEnd(argv, std::chrono::seconds(60));
  EXPECT_EQ(check.status, 0) << check.err;
#else
  (void)files;
#endif
}

// Each test gets a fresh folder and has the diagnostics log written below it, so what the writer
// reports can be read back through Log().
class JournalWriterTest : public ::testing::Test {
 protected:
  JournalWriterTest() : dir_(FreshTestDir(DDZ_TEST_TMP)) {
    diagnostics::Options options;
    options.program = "journal-test";
    options.folder = dir_ / "log";
    diagnostics::Setup(options);
  }
  // The settings made by Setup would outlast the fixture, so a second call with no folder replaces
  // them.
  ~JournalWriterTest() override {
    diagnostics::Options none;
    none.folder = fs::path();
    diagnostics::Setup(none);
  }
  // The file name follows from the program and folder given to Setup; change them together.
  std::string Log() const { return ReadAll(dir_ / "log" / "journal-test.log"); }

  fs::path dir_;
};

TEST_F(JournalWriterTest, EachDealIsOneLineInItsMonthsFileAndValid) {
  // For monthly files the path is a folder, which the writer makes itself; for kOneFile it is the
  // file.
  JournalWriter writer(dir_ / "journal", JournalWriter::Target::kMonthlyFiles);
  const std::vector<JournalDeal> deals = SampleDeals();
  for (const JournalDeal& d : deals) ASSERT_TRUE(writer.Append(d));
  // Started 2026-12-13, 2026-12-01, 2026-11-30 and 2025-12-13 in their own local times.
  const fs::path december = dir_ / "journal" / "2026-12.jsonl";
  const fs::path november = dir_ / "journal" / "2026-11.jsonl";
  const fs::path last_year = dir_ / "journal" / "2025-12.jsonl";
  for (const fs::path& f : {december, november, last_year}) ASSERT_TRUE(fs::exists(f)) << f;
  EXPECT_EQ(writer.FileFor(deals[1]), december);

  const std::string text = ReadAll(december);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  // Byte for byte in the order appended. The December 2025 deal is not among them, so the year
  // picks the file as well as the month.
  EXPECT_EQ(text, journal::JournalLine(deals[0]) + journal::JournalLine(deals[1]));
  const ReadBack back = Read(december);
  EXPECT_TRUE(back.skipped.empty());
  ASSERT_EQ(back.deals.size(), 2U);
  EXPECT_EQ(back.deals[1].started, "2026-12-01T09:00:00-03:30");
  ExpectSchemaValid({december, november, last_year});
  // Writing without trouble leaves nothing about the journal in the log.
  EXPECT_EQ(Log().find("journal"), std::string::npos) << Log();
}

TEST_F(JournalWriterTest, ATornLastLineIsEndedBeforeTheNextLine) {
  const fs::path file = dir_ / "torn.jsonl";
  const std::vector<JournalDeal> deals = SampleDeals();
  const std::string whole = journal::JournalLine(deals[0]);
  // A crash in the middle of the second line's write.
  std::ofstream(file, std::ios::binary) << whole << whole.substr(0, 40);
  // The temporary stream above closes at the end of its statement, so the torn bytes are in the
  // file before the writer is made.
  JournalWriter writer(file, JournalWriter::Target::kOneFile);
  ASSERT_TRUE(writer.Append(deals[1]));
  EXPECT_EQ(ReadAll(file), whole + whole.substr(0, 40) + "\n" + journal::JournalLine(deals[1]));
  const ReadBack back = Read(file);
  ASSERT_EQ(back.deals.size(), 2U);
  EXPECT_EQ(back.deals[1].started, deals[1].started);
  ASSERT_EQ(back.skipped.size(), 1U);
  EXPECT_EQ(back.skipped[0].line, 2U);
}

TEST_F(JournalWriterTest, AnUnwritableFolderIsSaidOnceUntilItWorksAgain) {
  // A folder whose place is taken by a file: no user, root included, can make it.
  const fs::path blocker = dir_ / "blocked";
  std::ofstream(blocker) << "not a folder";
  JournalWriter writer(blocker / "journal", JournalWriter::Target::kMonthlyFiles);
  const std::vector<JournalDeal> deals = SampleDeals();
  EXPECT_FALSE(writer.Append(deals[0]));
  EXPECT_FALSE(writer.Append(deals[1]));
  const auto said = [this] {
    const std::string log = Log();
    int n = 0;
    for (auto at = log.find("cannot be written"); at != std::string::npos;
         at = log.find("cannot be written", at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(said(), 1) << Log();
  const auto troubles = diagnostics::WriteTroubles();
  ASSERT_EQ(troubles.size(), 1u);
  EXPECT_EQ(troubles[0].file, diagnostics::KeptFile::kJournal);
  EXPECT_EQ(troubles[0].error, std::errc::not_a_directory);
  fs::remove(blocker);
  EXPECT_TRUE(writer.Append(deals[0]));
  EXPECT_TRUE(diagnostics::WriteTroubles().empty());
  fs::remove_all(blocker);
  std::ofstream(blocker) << "not a folder";
  EXPECT_FALSE(writer.Append(deals[0]));
  EXPECT_EQ(said(), 2) << Log();
}

#ifndef _WIN32
// A file size limit fails a write part way, as a disk filling up under it does: the line's
// start must not stay, or the next line would be glued to it and both lost.
TEST_F(JournalWriterTest, ALineThatFailsPartWayIsTakenBack) {
  const fs::path file = dir_ / "full.jsonl";
  const std::vector<JournalDeal> deals = SampleDeals();
  const std::string first = journal::JournalLine(deals[0]);
  JournalWriter writer(file, JournalWriter::Target::kOneFile);
  ASSERT_TRUE(writer.Append(deals[0]));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Room for the first line and part of the second.
  rlimit small = saved;
  small.rlim_cur = first.size() + 100;
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = writer.Append(deals[1]);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadAll(file), first);
  ASSERT_TRUE(writer.Append(deals[2]));
  const ReadBack back = Read(file);
  EXPECT_TRUE(back.skipped.empty());
  ASSERT_EQ(back.deals.size(), 2U);
  EXPECT_EQ(back.deals[1].started, deals[2].started);
}
#endif

TEST(JournalFolder, FollowsTheUsersDataFolder) {
#ifdef _WIN32
  ScopedEnv app_data("APPDATA", "C:\\Users\\u\\AppData\\Roaming");
  EXPECT_EQ(journal::JournalFolder(),
            fs::path("C:\\Users\\u\\AppData\\Roaming") / "ddz-counter" / "journal");
#else
  ScopedEnv home("HOME", "/home/u");
  {
    // The inner block ends this setting before the relative one is made; HOME stays set throughout
    // as the fallback.
    ScopedEnv xdg("XDG_DATA_HOME", "/data");
    EXPECT_EQ(journal::JournalFolder(), fs::path("/data/ddz-counter/journal"));
  }
  // A relative XDG_DATA_HOME is no place.
  ScopedEnv relative("XDG_DATA_HOME", "data");
  // The .local/share folder under HOME is the XDG default when the variable is unusable.
  EXPECT_EQ(journal::JournalFolder(), fs::path("/home/u/.local/share/ddz-counter/journal"));
#endif
}

}  // namespace
}  // namespace ddz::testing
