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

TEST(ThroughFiles, TheStandInRefusesBadCommandLines) {
  const std::vector<std::vector<std::string>> bad = {
      {"--deals", "0"}, {"--speed", "fast"}, {"--seed"}, {"--colour", "red"}, {"--speed", "0"}};
  for (const std::vector<std::string>& args : bad) {
    std::vector<std::string> argv = {DDZ_TABLE_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    EXPECT_EQ(RunToEnd(argv).status, 2) << args.front();
  }
  EXPECT_EQ(RunToEnd({DDZ_TABLE_BIN, "--help"}).status, 0);
}

}  // namespace
