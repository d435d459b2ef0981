// The counter following the stand-in's window live on an X display: ddz-track --live beside
// ddz-table agrees with the stand-in's truth on every deal. Run under with_xvfb.sh; the seed,
// the speed, the number of deals and the stand-in's painting time per card come from
// DDZ_LIVE_SEED, DDZ_LIVE_SPEED, DDZ_LIVE_DEALS and DDZ_LIVE_DRAW_MS.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "child_process.h"
#include "live_run.h"

namespace ddz::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

std::uintmax_t FolderBytes(const fs::path& dir) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(dir)) bytes += entry.file_size();
  return bytes;
}

TEST(LiveTracking, FollowsTheStandInsDealsAsItsTruthSays) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under with_xvfb.sh or with_weston.sh";
  const std::string seed = Env("DDZ_LIVE_SEED", "5");
  const std::string speed = Env("DDZ_LIVE_SPEED", "1.5");
  const std::string deals = Env("DDZ_LIVE_DEALS", "3");
  const std::string draw_ms = Env("DDZ_LIVE_DRAW_MS", "0");
  // Cases on other desktops may run beside this one with the same deals.
  const fs::path dir = FreshDir("live-" + seed + "-" + speed + "-" + draw_ms + "-" +
                                Env("DDZ_X11_WM", "") + "-" + Env("DDZ_X11_COMPOSITOR", ""));

  const std::unique_ptr<ChildProcess> track = StartTracking(dir, std::stoi(deals));
  ASSERT_TRUE(track->started());
  const std::unique_ptr<ChildProcess> table =
      StartTable(dir, seed, std::stoi(deals), speed, "truth.json", {"--draw-ms", draw_ms});
  ASSERT_TRUE(table->started());

  // About 20 s a deal at normal speed; far more than that means the counter lost the thread.
  const auto limit = seconds(10 + 40 * std::stoi(deals) / std::max(1, std::stoi(speed)));
  EXPECT_TRUE(FinishTracking(*track, limit)) << "ddz-track did not finish in time";
  EXPECT_EQ(table->Wait(seconds(10)), std::optional<int>(0)) << "ddz-table did not end on its own";
  std::printf("ddz-track used %.2f s of processor time\n", track->cpu_seconds());

  ExpectAsTruthSays(ReadJson(dir / "tracked.json"), ReadJson(dir / "truth.json"),
                    "seed " + seed + " speed " + speed);
}

// What a live run recorded, followed again from its folder, gives the deals the live run gave:
// the stand-in's truth.
TEST(LiveTracking, WhatItRecordsIsFollowedAgainAsTheTruthSays) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under with_xvfb.sh";
  const std::string seed = Env("DDZ_LIVE_SEED", "5");
  const std::string deals = Env("DDZ_LIVE_DEALS", "2");
  const fs::path dir = fs::path(DDZ_TEST_TMP) / ("record-" + seed);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path frames = dir / "frames";  // made by ddz-track

  ChildProcess track(
      {DDZ_TRACK_BIN, "--live", "--json", "--deals", deals, "--record", frames.string()},
      (dir / "tracked.json").string());
  ASSERT_TRUE(track.started());
  ChildProcess table(
      {DDZ_TABLE_BIN, "--seed", seed, "--deals", deals, "--truth", (dir / "truth.json").string()},
      (dir / "table.out").string());
  ASSERT_TRUE(table.started());
  const std::optional<int> tracked = track.Wait(seconds(10 + 40 * std::stoi(deals)));
  ASSERT_EQ(tracked, std::optional<int>(0)) << "ddz-track did not finish in time";
  EXPECT_EQ(table.Wait(seconds(10)), std::optional<int>(0)) << "ddz-table did not end on its own";
  std::printf("ddz-track --record used %.2f s of processor time; the folder holds %zu bytes\n",
              track.cpu_seconds(), static_cast<std::size_t>(FolderBytes(frames)));

  const nlohmann::json truth = ReadJson(dir / "truth.json");
  ExpectAsTruthSays(ReadJson(dir / "tracked.json"), truth, "live, seed " + seed);
  ASSERT_TRUE(fs::exists(frames / "000000.png")) << "no first picture at 0 ms";
  ChildProcess replay({DDZ_TRACK_BIN, "--json", frames.string()}, (dir / "replayed.json").string());
  ASSERT_TRUE(replay.started());
  ASSERT_EQ(replay.Wait(seconds(120)), std::optional<int>(0));
  ExpectAsTruthSays(ReadJson(dir / "replayed.json"), truth, "replayed, seed " + seed);
}

TEST(LiveTracking, TheStandInEndsCleanlyOnSignals) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under with_xvfb.sh";
  const fs::path dir = fs::path(DDZ_TEST_TMP) / "signals";
  fs::create_directories(dir);
  for (int signal : {SIGINT, SIGTERM}) {
    ChildProcess table({DDZ_TABLE_BIN, "--seed", "2"}, (dir / "table.out").string());
    ASSERT_TRUE(table.started());
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_EQ(table.Wait(std::chrono::milliseconds(0)), std::nullopt) << "it plays on for ever";
    table.Signal(signal);
    EXPECT_EQ(table.Wait(seconds(5)), std::optional<int>(0)) << "signal " << signal;
  }
}

}  // namespace
}  // namespace ddz::testing
