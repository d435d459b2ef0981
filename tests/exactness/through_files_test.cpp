// The stand-in's pictures written to files and followed by ddz-track come out as its truth.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

namespace fs = std::filesystem;
using ddz::testing::Finished;
using ddz::testing::RunToEnd;

nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

TEST(ThroughFiles, TrackedFramesGiveTheTruth) {
  struct Case {
    const char* seed;
    const char* deals;
    const char* speed;
    const char* draw_ms;  // the stand-in paints rows card by card
  };
  // At 1.5 times speed a play stays up for 200 ms, the least a counter must never miss.
  for (const Case& c : {Case{"3", "3", "1", "0"}, Case{"40", "2", "1.5", "20"}}) {
    const fs::path dir = fs::path(DDZ_TEST_TMP) / ("frames-" + std::string(c.seed));
    fs::remove_all(dir);
    const fs::path truth = dir.string() + "-truth.json";
    const Finished table =
        RunToEnd({DDZ_TABLE_BIN, "--seed", c.seed, "--deals", c.deals, "--speed", c.speed,
                  "--draw-ms", c.draw_ms, "--frames", dir.string(), "--truth", truth.string()});
    ASSERT_EQ(table.status, 0) << table.err;
    const Finished track = RunToEnd({DDZ_TRACK_BIN, "--json", dir.string()});
    ASSERT_EQ(track.status, 0) << track.err;
    nlohmann::json expected = ReadJson(truth);
    nlohmann::json followed = nlohmann::json::parse(track.out);
    ASSERT_EQ(followed["deals"].size(), expected["deals"].size()) << "seed " << c.seed;
    for (auto& deal : followed["deals"]) {
      EXPECT_LT(deal["start_ms"].get<long long>(), deal["end_ms"].get<long long>());
      deal.erase("start_ms");
      deal.erase("end_ms");
      // The truth knows of no misread: a warning here is a false alarm.
      EXPECT_EQ(deal["warnings"], nlohmann::json::array()) << "seed " << c.seed;
      deal.erase("warnings");
    }
    EXPECT_EQ(followed, expected) << "seed " << c.seed << " speed " << c.speed;
  }
}

// A play the stand-in draws with one card changed: the counter warns at that turn and no sooner,
// follows every other turn as played, and the truth keeps what was played.
TEST(ThroughFiles, AMisreadTurnIsWarnedAtThatTurn) {
  struct Case {
    const char* turn;   // from 1, as --misread counts
    const char* check;  // the first warning's, or nullptr for none at all
    const char* said;   // on the stand-in's standard error
  };
  for (const Case& c : {Case{"2", "beats", "is drawn as 3"},
                        Case{"5", "combination", "A A K K Q Q, is drawn as A A K K Q 3"},
                        Case{"3", nullptr, "pass: it is drawn as played"},
                        Case{"99", nullptr, "is not in the first deal"}}) {
    const fs::path dir = fs::path(DDZ_TEST_TMP) / ("misread-" + std::string(c.turn));
    fs::remove_all(dir);
    const fs::path truth = dir.string() + "-truth.json";
    const Finished table = RunToEnd({DDZ_TABLE_BIN, "--seed", "7", "--misread", c.turn, "--frames",
                                     dir.string(), "--truth", truth.string()});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.err.find(c.said), std::string::npos) << table.err;
    const Finished track = RunToEnd({DDZ_TRACK_BIN, "--json", dir.string()});
    ASSERT_EQ(track.status, 0) << track.err;
    const nlohmann::json expected = ReadJson(truth)["deals"];
    const nlohmann::json followed = nlohmann::json::parse(track.out)["deals"];
    ASSERT_EQ(followed.size(), 1U) << "turn " << c.turn;
    const nlohmann::json& warnings = followed[0]["warnings"];
    const nlohmann::json& turns = followed[0]["turns"];
    ASSERT_EQ(turns.size(), expected[0]["turns"].size()) << "turn " << c.turn;
    const int misread = std::stoi(c.turn) - 1;
    for (std::size_t t = 0; t < turns.size(); ++t) {
      // The truth is what was played; the counter read the changed play.
      if (c.check && static_cast<int>(t) == misread) {
        EXPECT_NE(turns[t], expected[0]["turns"][t]) << "turn " << c.turn;
      } else {
        EXPECT_EQ(turns[t], expected[0]["turns"][t]) << "turn " << c.turn << ", at " << t;
      }
    }
    if (!c.check) {
      EXPECT_EQ(warnings, nlohmann::json::array()) << "turn " << c.turn;
      continue;
    }
    ASSERT_FALSE(warnings.empty()) << "turn " << c.turn;
    EXPECT_EQ(warnings[0]["turn"], misread) << warnings;
    EXPECT_EQ(warnings[0]["check"], c.check) << warnings;
  }
}

TEST(ThroughFiles, TheStandInRefusesBadCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {"--deals", "0"}, {"--speed", "fast"}, {"--seed"},          {"--colour", "red"},
      {"--speed", "0"}, {"--misread", "0"},  {"--misread", "two"}};
  for (const std::vector<std::string>& args : bad) {
    std::vector<std::string> argv = {DDZ_TABLE_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    EXPECT_EQ(RunToEnd(argv).status, 2) << args.front();
  }
  EXPECT_EQ(RunToEnd({DDZ_TABLE_BIN, "--help"}).status, 0);
}

}  // namespace
