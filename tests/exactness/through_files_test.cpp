// The stand-in's pictures written to files and followed by ddz-track come out as its truth.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

int RunCommand(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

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
    const fs::path tracked = dir.string() + "-tracked.json";
    ASSERT_EQ(RunCommand(std::string(DDZ_TABLE_BIN) + " --seed " + c.seed + " --deals " + c.deals +
                         " --speed " + c.speed + " --draw-ms " + c.draw_ms + " --frames " +
                         dir.string() + " --truth " + truth.string()),
              0);
    ASSERT_EQ(RunCommand(std::string(DDZ_TRACK_BIN) + " --json " + dir.string() + " > " +
                         tracked.string()),
              0);
    nlohmann::json expected = ReadJson(truth);
    nlohmann::json followed = ReadJson(tracked);
    ASSERT_EQ(followed["deals"].size(), expected["deals"].size()) << "seed " << c.seed;
    for (auto& deal : followed["deals"]) {
      EXPECT_LT(deal["start_ms"].get<long long>(), deal["end_ms"].get<long long>());
      deal.erase("start_ms");
      deal.erase("end_ms");
    }
    EXPECT_EQ(followed, expected) << "seed " << c.seed << " speed " << c.speed;
  }
}

TEST(ThroughFiles, TheStandInRefusesBadCommandLines) {
  for (const char* args : {"--deals 0", "--speed fast", "--seed", "--colour red", "--speed 0"}) {
    EXPECT_EQ(RunCommand(std::string(DDZ_TABLE_BIN) + " " + args + " 2>/dev/null"), 2) << args;
  }
  EXPECT_EQ(RunCommand(std::string(DDZ_TABLE_BIN) + " --help > /dev/null"), 0);
}

}  // namespace
