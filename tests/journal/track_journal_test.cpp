// ddz-track's journal: the stand-in's deals followed over their pictures give the same deals as
// the journal written while following them, field by field, and the journal is read back.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "child_process.h"
#include "journal_against_truth.h"

namespace {

namespace fs = std::filesystem;
using ddz::testing::Finished;
using ddz::testing::RunToEnd;

// One recording goes through ddz-track four times: followed without a journal, followed while
// writing one, then the journal alone read as JSON and as text. The runs build on each other, so
// their exit statuses are asserted before their output is used.
TEST(TrackJournal, AJournalAndARecordingOfTheSameDealsAgree) {
  const fs::path dir = fs::path(DDZ_TEST_TMP) / "journal-frames";
  fs::remove_all(dir);
  const fs::path truth = dir.string() + "-truth.json";
  const fs::path journal = dir.string() + ".jsonl";
  // The journal lies beside the frames folder, not in it, so clearing the folder would leave an
  // old one in place.
  fs::remove(journal);
  const Finished table = RunToEnd({DDZ_TABLE_BIN, "--seed", "11", "--deals", "3", "--frames",
                                   dir.string(), "--truth", truth.string()});
  ASSERT_EQ(table.status, 0) << table.err;
  const Finished recorded = RunToEnd({DDZ_TRACK_BIN, "--json", dir.string()});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const Finished written =
      RunToEnd({DDZ_TRACK_BIN, "--json", "--journal", journal.string(), dir.string()});
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, recorded.out) << "writing a journal changes nothing else";

  const Finished check =
      RunToEnd({"python3", DDZ_JOURNAL_VALIDATOR, DDZ_JOURNAL_SCHEMA, journal.string()});
  EXPECT_EQ(check.status, 0) << check.err;

  // With no picture folder after it, --journal names a file to read; with one, as above, it names
  // the file to write.
  const Finished read = RunToEnd({DDZ_TRACK_BIN, "--json", "--journal", journal.string()});
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.err, "");
  const nlohmann::json from_pictures = nlohmann::json::parse(recorded.out)["deals"];
  const nlohmann::json from_journal = nlohmann::json::parse(read.out)["deals"];
  // A missing "deals" comes out as null with size 0 and fails here. The sizes must be settled
  // before the loop, since indexing a const JSON array past its end is undefined.
  ASSERT_EQ(from_journal.size(), 3U);
  ASSERT_EQ(from_journal.size(), from_pictures.size());
  const nlohmann::json expected = [&] {
    std::ifstream in(truth);
    return nlohmann::json::parse(in)["deals"];
  }();
  ASSERT_EQ(expected.size(), 3U);
  for (std::size_t d = 0; d < from_journal.size(); ++d) {
    for (const auto& [key, value] : from_pictures[d].items()) {
      // Only fields that both outputs have are compared; one that the journal lacks is passed over
      // without a failure.
      if (from_journal[d].contains(key)) {
        EXPECT_EQ(from_journal[d][key], value) << "deal " << d << " field " << key;
      }
    }
    // Both runs could share a misreading and still agree, so each deal is also held against the
    // truth.
    ddz::testing::ExpectJournalDealAsTruth(from_journal[d], expected[d],
                                           "deal " + std::to_string(d));
  }

  const Finished stats = RunToEnd({DDZ_TRACK_BIN, "--journal", journal.string()});
  ASSERT_EQ(stats.status, 0) << stats.err;
  EXPECT_NE(stats.out.find("all time: 3 deals;"), std::string::npos) << stats.out;
}

TEST(TrackJournal, UnreadableJournalsAndLinesAreSaid) {
  const fs::path bad = fs::path(DDZ_TEST_TMP) / "bad-journal.jsonl";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the child opens it.
  std::ofstream(bad) << "not a deal\n";
  const Finished read = RunToEnd({DDZ_TRACK_BIN, "--journal", bad.string()});
  EXPECT_EQ(read.status, 0);
  EXPECT_NE(read.err.find("bad-journal.jsonl:1: passed over: not JSON"), std::string::npos)
      << read.err;
  EXPECT_NE(read.out.find("all time: 0 deals;"), std::string::npos) << read.out;
  const Finished missing =
      RunToEnd({DDZ_TRACK_BIN, "--journal", (fs::path(DDZ_TEST_TMP) / "none.jsonl").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(RunToEnd({DDZ_TRACK_BIN, "--journal"}).status, 2);
  // The same file was read with status 0 above, so the 2 comes from the options, not from the bad
  // line.
  EXPECT_EQ(RunToEnd({DDZ_TRACK_BIN, "--insight", "--json", "--journal", bad.string()}).status, 2);
}

// Every kind of bad line in one journal, one of them a line of 1 GB (a sparse file of zero
// bytes: no disk is spent on it): each is named and passed over, the good deals around them are
// read, and ddz-track never holds the long line.
TEST(TrackJournal, BadLinesAreNamedAndPassedOverInBoundedMemory) {
  std::string good;
  {
    std::ifstream in(fs::path(DDZ_JOURNAL_DATA) / "statistics.jsonl");
    std::getline(in, good);
  }
  ASSERT_FALSE(good.empty());
  nlohmann::json wrong_type = nlohmann::json::parse(good);
  wrong_type["landlord"] = "seat one";
  nlohmann::json unknown_v = nlohmann::json::parse(good);
  unknown_v["v"] = 2;
  const fs::path bad = fs::path(DDZ_TEST_TMP) / "every-bad-line.jsonl";
  {
    std::ofstream out(bad, std::ios::binary);
    out << good << "\n{\"v\":1,\"started\n"
        << wrong_type.dump() << "\n"
        << unknown_v.dump() << "\n";
  }
  constexpr std::uintmax_t kGigabyte = 1ULL << 30;
  fs::resize_file(bad, fs::file_size(bad) + kGigabyte);
  {
    std::ofstream out(bad, std::ios::binary | std::ios::app);
    out << "\n" << good << "\n";
  }
  const Finished read = RunToEnd({DDZ_TRACK_BIN, "--json", "--journal", bad.string()});
  // Removed before the first assertion, so a failure doesn't leave the huge file behind.
  fs::remove(bad);
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(nlohmann::json::parse(read.out)["deals"].size(), 2U);
  for (int line = 2; line <= 5; ++line) {
    EXPECT_NE(read.err.find("every-bad-line.jsonl:" + std::to_string(line) + ": passed over"),
              std::string::npos)
        << "line " << line << " in:\n"
        << read.err;
  }
  // Zero bytes are not JSON either, so the reason given must be the length.
  EXPECT_NE(read.err.find(":5: passed over: longer than"), std::string::npos) << read.err;
  rusage usage{};
  // This is the peak of the largest child waited for so far, not a sum, and includes children of
  // earlier tests in this process. Linux gives it in kilobytes, so the limit of 256 * 1024 is 256
  // MB, a quarter of the long line.
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
  // Far below the line, with room for a sanitized build.
  EXPECT_LT(usage.ru_maxrss, 256 * 1024) << "kilobytes at most, reading a line of 1 GB";
}

}  // namespace
