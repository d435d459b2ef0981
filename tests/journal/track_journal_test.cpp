// ddz-track's journal: the stand-in's deals followed over their pictures give the same deals as
// the journal written while following them, field by field, and the journal is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "child_process.h"

namespace {

namespace fs = std::filesystem;
using ddz::testing::Finished;
using ddz::testing::RunToEnd;

TEST(TrackJournal, AJournalAndARecordingOfTheSameDealsAgree) {
  const fs::path dir = fs::path(DDZ_TEST_TMP) / "journal-frames";
  fs::remove_all(dir);
  const fs::path truth = dir.string() + "-truth.json";
  const fs::path journal = dir.string() + ".jsonl";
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

  const Finished read = RunToEnd({DDZ_TRACK_BIN, "--json", "--journal", journal.string()});
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(read.err, "");
  const nlohmann::json from_pictures = nlohmann::json::parse(recorded.out)["deals"];
  const nlohmann::json from_journal = nlohmann::json::parse(read.out)["deals"];
  ASSERT_EQ(from_journal.size(), 3U);
  ASSERT_EQ(from_journal.size(), from_pictures.size());
  const nlohmann::json expected = [&] {
    std::ifstream in(truth);
    return nlohmann::json::parse(in)["deals"];
  }();
  for (std::size_t d = 0; d < from_journal.size(); ++d) {
    int shared = 0;
    for (const auto& [key, value] : from_pictures[d].items()) {
      if (!from_journal[d].contains(key)) continue;
      ++shared;
      EXPECT_EQ(from_journal[d][key], value) << "deal " << d << " field " << key;
    }
    EXPECT_EQ(shared, 8) << "end, landlord, face_up, base, turns, cards_left, unseen, warnings";
    // What only the journal says, against the stand-in's truth.
    const nlohmann::json& deal = from_journal[d];
    const int landlord = expected[d]["landlord"];
    EXPECT_EQ(deal["landlord"], landlord);
    EXPECT_EQ(deal["hand"].size(), landlord == 0 ? 20U : 17U) << "deal " << d;
    int winner = -1;
    for (int seat = 0; seat < 3; ++seat) {
      if (expected[d]["cards_left"][seat] == 0) winner = seat;
    }
    ASSERT_GE(winner, 0) << "deal " << d;
    EXPECT_EQ(deal["winner"], winner) << "deal " << d;
    const bool won = (landlord == 0) == (winner == landlord);
    EXPECT_EQ(deal["result"], won ? "won" : "lost") << "deal " << d;
  }

  const Finished stats = RunToEnd({DDZ_TRACK_BIN, "--journal", journal.string()});
  ASSERT_EQ(stats.status, 0) << stats.err;
  EXPECT_NE(stats.out.find("all time: 3 deals;"), std::string::npos) << stats.out;
}

TEST(TrackJournal, UnreadableJournalsAndLinesAreSaid) {
  const fs::path bad = fs::path(DDZ_TEST_TMP) / "bad-journal.jsonl";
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
  EXPECT_EQ(RunToEnd({DDZ_TRACK_BIN, "--insight", "--json", "--journal", bad.string()}).status, 2);
}

}  // namespace
